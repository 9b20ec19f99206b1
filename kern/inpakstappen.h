// What the one-thread and the parallel pack share: the pack engine's own messages and caption
// (those of several engines are in tekst.h), what the engine has prepared before compressing,
// and the last steps that check the source and put the packed file in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "bestandstoegang.h"
#include "blok.h"
#include "gebruikersdialoog.h"
#include "inpakkop.h"
#include "tekst.h"
#include "tijdelijkbestand.h"

namespace zegelaar {

inline constexpr const char* meldingDoelNietOpen = "Doelbestand kan niet geopend worden.";
inline constexpr const char* meldingInitFout = "fout bij deflateInit()";
inline constexpr const char* meldingCompressieFout = "Fout bij compressie";
inline constexpr const char* meldingBronVeranderd =
    "Het bronbestand is veranderd terwijl het werd ingepakt.\nPak het opnieuw in.";
inline constexpr const char* titelInpakken = "Inpakken Auditfile";

// What the pack engine has prepared before the compression starts. The source and the buffers
// belong to the work, which ends before the wait for "Sluiten"; the target and the progress
// window outlive it.
struct Inpakbegin {
    const std::string& bronPad;
    Bestand& bron;                       // open, nothing read yet
    const Bestandsidentiteit& bronVoor;  // the open source as it was before the first read
    TijdelijkBestand& doel;              // made and empty
    Blokbuffer& invoer;
    Blokbuffer& uitvoer;   // starts with the header and filler bytes
    std::size_t kopEnVul;  // bytes already in `uitvoer`
    InpakKop& kop;         // the provisional header, completed at the end
    // Empty until the compression starts; then open until the caller has waited for "Sluiten".
    std::optional<OpenVoortgang>& voortgang;
};

// After the stream has been written whole: checks that `totaalIn` bytes were all of a source
// that did not change (by its open handle and by its name), writes the final header over the
// provisional one, and gives the packed file its name. Returns 0 or the failure's result,
// its message shown; on failure no packed file is left.
int RondInpakkenAf(Gebruikersdialoog& dialoog, const Inpakbegin& begin, std::uint32_t adler,
                   std::uint64_t totaalIn, std::uint64_t totaalUit);

}  // namespace zegelaar
