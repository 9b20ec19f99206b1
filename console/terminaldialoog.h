// The engine dialogue on a terminal: messages and errors on standard error, questions
// answered by an option or at the terminal (never waiting on a script), progress as a line.
#pragma once

#include <cstdio>
#include <string>

#include "gebruikersdialoog.h"
#include "opdrachtregel.h"
#include "voortgangsregel.h"

namespace zegelaar::console {

// Asks a question at the terminal on behalf of a dialogue whose own output waits elsewhere
// (a file among several); true only for yes.
class Vrager {
  public:
    virtual ~Vrager() = default;
    virtual bool Vraag(const std::string& tekst) = 0;
};

class Terminaldialoog : public Gebruikersdialoog {
  public:
    // `vragenMag`: standard input is a terminal, so a question can be asked there. A `vrager`
    // takes the questions that are really asked; without one they are asked here.
    Terminaldialoog(std::FILE* fouten, std::FILE* invoer, Antwoord antwoord, bool vragenMag,
                    Voortgangsregel& voortgang, Vrager* vrager = nullptr);

    void ToonMelding(const std::string& tekst) override;
    bool VraagJaNee(const std::string& tekst) override;
    void ToonFout(const std::string& tekst, const std::string& titel) override;
    void BeginWachtcursor() override {}
    void EindigWachtcursor() override {}
    Voortgangsvenster& Voortgang() override { return voortgang_; }
    void BeginTijdelijkBestand(const std::string& pad) override;
    void EindigTijdelijkBestand() override;

  private:
    std::FILE* fouten_;
    std::FILE* invoer_;
    Antwoord antwoord_;
    bool vragenMag_;
    Voortgangsregel& voortgang_;
    Vrager* vrager_;
    int onvoltooid_ = -1;  // the interruption's place for the unfinished file
};

// The program's name, in front of every message.
inline constexpr const char* programmanaam = "zegelaar";

}  // namespace zegelaar::console
