// What a pack or unpack action came to, for the front ends that need more than the engine's
// result (the console program turns it into its exit status).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gebruikersdialoog.h"

namespace zegelaar {

enum class Afloop {
    uitgevoerd,     // the engine ran; `resultaat` is its result
    geweigerd,      // one of the page's own checks stopped the action and said why
    nietVervangen,  // the target exists and the user did not agree to replace it
};

struct Actieuitkomst {
    Afloop afloop = Afloop::uitgevoerd;
    int resultaat = 0;
    // After success: the file written (packed file or audit file), its size, and the
    // diskette pieces cut from a packed file (0 when it was not cut); after a pack also the
    // size of the source it read. The engines count the sizes while they work.
    std::string geschreven;
    std::uint64_t grootte = 0;
    std::uint32_t stukken = 0;
    std::uint64_t bronGrootte = 0;
};

// Shows why a page check stopped the action.
inline Actieuitkomst Geweigerd(Gebruikersdialoog& dialoog, const std::string& melding) {
    dialoog.ToonMelding(melding);
    return {Afloop::geweigerd, 0, {}, 0, 0};
}

// What an engine that ran reports on success, from its own counts.
struct Verwerkt {
    std::uint64_t grootte = 0;
    std::uint32_t stukken = 0;
    std::uint64_t bronGrootte = 0;
};

// The outcome of an engine that ran: on success, what it wrote.
Actieuitkomst Uitgevoerd(int resultaat, const std::string& doel, const Verwerkt& verwerkt);

inline constexpr const char* meldingGeenNaam = "Er is geen (geldige) bestandsnaam opgegeven!";
inline constexpr const char* meldingBestaatNiet = "Het opgegeven bestand bestaat niet!";

// The shortest path that the pages take for a file name.
inline constexpr std::size_t minimaleNaamlengte = 5;

}  // namespace zegelaar
