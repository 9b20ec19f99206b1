// The one terminal that the files of a batch share: their held-back output released whole,
// their questions asked one at a time with the file named, and one progress line for the batch
// (files and bytes done of the total), never wider than the terminal. Every call takes the
// lock, so workers may call from their own threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "opdrachtregel.h"

namespace zegelaar::console {

// The batch line for `breedte` columns: files and bytes done of the total, and the percentage.
std::string Bundelregel(std::size_t klaar, std::size_t totaal, std::uint64_t bytesKlaar,
                        std::uint64_t bytesTotaal, int breedte);

class Bundelterminal {
  public:
    // `tekenen`: standard error is a terminal, so the batch line is drawn.
    Bundelterminal(std::FILE* uit, std::FILE* fouten, std::FILE* invoer, bool tekenen,
                   std::size_t bestanden, std::uint64_t bytes);

    // Writes one file's output, standard output first, and counts the file as done.
    void GeefVrij(const std::string& uit, const std::string& fouten, std::uint64_t bytes);
    // Asks about the file `bron` at the terminal and waits for the answer; true only for yes.
    bool Vraag(const std::string& bron, const std::string& tekst);
    // Ends the batch line, so that what follows starts on a line of its own.
    void Sluit();

  private:
    void WisRegel();
    void Teken();

    std::mutex slot_;
    std::FILE* uit_;
    std::FILE* fouten_;
    std::FILE* invoer_;
    bool tekenen_;
    std::size_t bestanden_;
    std::uint64_t bytes_;
    std::size_t klaar_ = 0;
    std::uint64_t bytesKlaar_ = 0;
    bool getekend_ = false;
};

}  // namespace zegelaar::console
