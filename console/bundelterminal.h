// The one terminal that the files of a batch share: their held-back output released whole,
// their questions asked one at a time with the file named, and one progress line for the batch
// (files and bytes done of the total, the bytes of running files included), never wider than
// the terminal. Workers may call from their own threads: whoever holds the terminal draws, and a
// worker's progress never waits for a question being answered.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "opdrachtregel.h"

namespace zegelaar::console {

// The batch line for `breedte` columns: files and bytes done of the total, and the percentage.
std::string Bundelregel(std::size_t klaar, std::size_t totaal, std::uint64_t bytesKlaar,
                        std::uint64_t bytesTotaal, int breedte);

class Bundelterminal {
  public:
    // `tekenen`: standard error is a terminal, so the batch line is drawn. `bytes`: each file's
    // share of the line. Progress inside the files redraws it once per `interval` at most.
    Bundelterminal(std::FILE* uit, std::FILE* fouten, std::FILE* invoer, bool tekenen,
                   std::vector<std::uint64_t> bytes,
                   std::chrono::steady_clock::duration interval = std::chrono::milliseconds(200));

    // File `bestand` is `deel` (0 to 1) done; the line never goes back.
    void ZetDeel(std::size_t bestand, double deel);
    // Writes one file's output, standard output first, and counts the file as done.
    void GeefVrij(std::size_t bestand, const std::string& uit, const std::string& fouten);
    // Asks about the file `bron` at the terminal and waits for the answer; true only for yes.
    bool Vraag(const std::string& bron, const std::string& tekst);
    // Ends the batch line, so that what follows starts on a line of its own.
    void Sluit();

  private:
    void WisRegel();
    void Teken();

    std::uint64_t BytesKlaar();

    std::mutex slot_;  // the terminal; taken before stand_ when both are held
    std::FILE* uit_;
    std::FILE* fouten_;
    std::FILE* invoer_;
    bool tekenen_;
    std::vector<std::uint64_t> bytes_;
    std::uint64_t bytesTotaal_ = 0;
    std::size_t klaar_ = 0;
    bool getekend_ = false;

    std::mutex stand_;  // what the files have done, and when the line was last drawn
    std::vector<std::uint64_t> gedaan_;
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point getekendOm_;
};

}  // namespace zegelaar::console
