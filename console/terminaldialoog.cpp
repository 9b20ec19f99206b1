// The terminal dialogue.
#include "terminaldialoog.h"

#include "onderbreking.h"

namespace zegelaar::console {

// The progress line is held by reference and must outlive the dialogue, because every message and
// question first ends it through OnderbreekRegel.
Terminaldialoog::Terminaldialoog(std::FILE* fouten, std::FILE* invoer, Antwoord antwoord,
                                 bool vragenMag, Voortgangsregel& voortgang, Vrager* vrager)
    : fouten_(fouten),
      invoer_(invoer),
      antwoord_(antwoord),
      vragenMag_(vragenMag),
      voortgang_(voortgang),
      vrager_(vrager) {}

void Terminaldialoog::ToonMelding(const std::string& tekst) {
    voortgang_.OnderbreekRegel();
    std::fprintf(fouten_, "%s: %s\n", programmanaam, tekst.c_str());
}

void Terminaldialoog::ToonFout(const std::string& tekst, const std::string& titel) {
    voortgang_.OnderbreekRegel();
    std::fprintf(fouten_, "%s: %s: %s\n", programmanaam, titel.c_str(), tekst.c_str());
}

bool Terminaldialoog::VraagJaNee(const std::string& tekst) {
    voortgang_.OnderbreekRegel();
    // The separate asker is used only when a real question is wanted: the option says to ask and
    // standard input is a terminal. Every other case falls through to the printed prompt below.
    if (vrager_ && antwoord_ == Antwoord::vragen && vragenMag_) {
        return vrager_->Vraag(tekst);
    }
    std::fprintf(fouten_, "%s: %s [j/N] ", programmanaam, tekst.c_str());
    // A fixed answer, or input that is no terminal, finishes the prompt with the letter chosen, so
    // the output still shows the answer. Anything but Antwoord::ja counts as no.
    if (antwoord_ != Antwoord::vragen || !vragenMag_) {
        const bool ja = antwoord_ == Antwoord::ja;
        std::fprintf(fouten_, "%s\n", ja ? "j" : "n");
        return ja;
    }
    // The prompt has no newline, so it is flushed to be on screen before the read waits.
    std::fflush(fouten_);
    char regel[64];
    // End of input or a read error counts as no, and the newline closes the prompt line.
    if (std::fgets(regel, sizeof regel, invoer_) == nullptr) {
        std::fputs("\n", fouten_);
        return false;
    }
    // Only the first character decides: "ja", "Yes" or "j" give true, while an empty line, whose
    // first character is '\n', gives false.
    return regel[0] == 'j' || regel[0] == 'J' || regel[0] == 'y' || regel[0] == 'Y';
}

// An interruption removes the file that is not yet whole.
void Terminaldialoog::BeginTijdelijkBestand(const std::string& pad) {
    // An earlier place is given up before the new path takes one, so the dialogue tracks one
    // unfinished file at a time.
    WisOnvoltooidBestand(onvoltooid_);
    onvoltooid_ = ZetOnvoltooidBestand(pad);
}

void Terminaldialoog::EindigTijdelijkBestand() {
    WisOnvoltooidBestand(onvoltooid_);
    // -1 is the field's starting value, meaning no place is held.
    onvoltooid_ = -1;
}

}  // namespace zegelaar::console
