// The progress window on a terminal: one line on standard error with the caption, a bar, the
// percentage, the bytes done and the rate, redrawn in place a few times a second at most and
// never wider than the terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gebruikersdialoog.h"

namespace zegelaar::console {

// The line for a step at a percentage in `breedte` columns: the bar shrinks first, then the
// rate and the bytes go, then the caption is cut.
std::string Regel(std::string titel, int procent, std::vector<std::string> extra, int breedte);

// Takes the progress of a file whose own line stands aside for a line that covers several.
// Called from the file's own thread.
class Voortgangsmelder {
  public:
    virtual ~Voortgangsmelder() = default;
    // The share of the current step done, from 0 to 1.
    virtual void Meld(double deel) = 0;
};

class Voortgangsregel : public Voortgangsvenster {
  public:
    // `zichtbaar` false draws nothing (standard error is no terminal); a `melder` is told each
    // new position whether or not the line is drawn.
    Voortgangsregel(std::FILE* uit, bool zichtbaar, Voortgangsmelder* melder = nullptr);

    // The step's bytes turn the percentage into bytes done and a rate.
    void ZetWerk(Voortgangsstap stap, std::uint64_t omvang) override;
    bool Open() override;
    void ZetBereik(std::int32_t onder, std::int32_t boven) override;
    void SetWindowText(const std::string& tekst) override;
    void ZetStatus(const std::string&) override {}
    std::int32_t ZetPositie(std::int32_t positie) override;
    void ActiveerSluiten() override;
    bool IsSluitenGekozen() override;
    void Sluit() override;

    // Ends a drawn line, so that a message does not land on top of it.
    void OnderbreekRegel();

  private:
    void Teken();

    std::FILE* uit_;
    bool zichtbaar_;
    Voortgangsmelder* melder_;
    std::string titel_;
    std::uint64_t omvang_ = 0;
    std::int32_t onder_ = 0;
    std::int32_t boven_ = 100;
    std::int32_t positie_ = 0;
    bool open_ = false;
    bool getekend_ = false;
    bool sluitenActief_ = false;
    std::chrono::steady_clock::time_point begin_;
    std::chrono::steady_clock::time_point laatst_;
};

}  // namespace zegelaar::console
