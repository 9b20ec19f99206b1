// The scripted test dialogue.
#include "scriptdialoog.h"

namespace zegelaar::test {

// Records the call as "naam" or "naam(argument)". Gesprek and Meldingen later filter this record.
void Scriptdialoog::Noteer(const std::string& naam, const std::string& argument) {
    verslag.push_back(argument.empty() ? naam : naam + "(" + argument + ")");
}

// The `bijVraag` hook runs after the question is recorded and before it is answered. Queued
// answers are used in order, and an empty queue answers no, so a test with no answers declines
// every question.
bool Scriptdialoog::VraagJaNee(const std::string& tekst) {
    Noteer("VraagJaNee", tekst);
    if (bijVraag) {
        bijVraag();
    }
    if (antwoorden.empty()) {
        return false;
    }
    const bool ja = antwoorden.front();
    antwoorden.pop_front();
    return ja;
}

// `wachtDiepte` counts nested wait cursors. The tests expect it back at 0 when the engine is done.
void Scriptdialoog::BeginWachtcursor() {
    ++wachtDiepte;
    Noteer("BeginWachtcursor");
}

void Scriptdialoog::EindigWachtcursor() {
    --wachtDiepte;
    Noteer("EindigWachtcursor");
}

// When `openLukt` is false, no window is counted and the close state is left alone; the result
// reports whether opening worked.
bool Scriptdialoog::Open() {
    Noteer("Open");
    if (openLukt) {
        ++openVensters;
        sluitenActief_ = false;
    }
    return openLukt;
}

void Scriptdialoog::ZetBereik(std::int32_t onder, std::int32_t boven) {
    Noteer("ZetBereik", std::to_string(onder) + "," + std::to_string(boven));
}

// Returns the previous position, or 0 on the first call. The `bijPositie` hook sees the new
// position after it is recorded.
std::int32_t Scriptdialoog::ZetPositie(std::int32_t positie) {
    Noteer("ZetPositie", std::to_string(positie));
    const std::int32_t vorige = posities.empty() ? 0 : posities.back();
    posities.push_back(positie);
    if (bijPositie) {
        bijPositie(positie);
    }
    return vorige;
}

void Scriptdialoog::ActiveerSluiten() {
    Noteer("ActiveerSluiten");
    sluitenActief_ = true;
}

// True only if ActiveerSluiten was called since the last Open or Sluit, so a waiting engine sees
// Close chosen at once.
bool Scriptdialoog::IsSluitenGekozen() {
    Noteer("IsSluitenGekozen");
    return sluitenActief_;
}

void Scriptdialoog::Sluit() {
    Noteer("Sluit");
    --openVensters;
    sluitenActief_ = false;
}

// Keeps the dialogue's shape by dropping intermediate positions and the wait cursor lines. Every
// ZetPositie(100) stays.
std::vector<std::string> Scriptdialoog::Gesprek() const {
    std::vector<std::string> gesprek;
    for (const std::string& regel : verslag) {
        if (regel.rfind("ZetPositie(", 0) == 0 && regel != "ZetPositie(100)") {
            continue;
        }
        if (regel == "BeginWachtcursor" || regel == "EindigWachtcursor") {
            continue;
        }
        gesprek.push_back(regel);
    }
    return gesprek;
}

// Returns the text inside the parentheses of each ToonMelding or ToonFout entry, in order. For
// example, "ToonMelding(Verwerking afgebroken)" gives "Verwerking afgebroken".
std::vector<std::string> Scriptdialoog::Meldingen() const {
    std::vector<std::string> meldingen;
    for (const std::string& regel : verslag) {
        for (const char* soort : {"ToonMelding(", "ToonFout("}) {
            const std::string voor(soort);
            if (regel.rfind(voor, 0) == 0) {
                meldingen.push_back(regel.substr(voor.size(), regel.size() - voor.size() - 1));
            }
        }
    }
    return meldingen;
}

}  // namespace zegelaar::test
