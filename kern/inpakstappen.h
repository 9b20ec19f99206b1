// What the one-thread and the parallel pack share: the pack engine's own messages and caption
// (those of several engines are in tekst.h), what a compressor works on and reports, and the
// last steps that check the source and put the packed file in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bestandstoegang.h"
#include "blok.h"
#include "gebruikersdialoog.h"
#include "inpakkop.h"
#include "resultaatcodes.h"
#include "tekst.h"
#include "tijdelijkbestand.h"

namespace zegelaar {

inline constexpr const char* meldingDoelNietOpen = "Doelbestand kan niet geopend worden.";
inline constexpr const char* meldingInitFout = "fout bij deflateInit()";
inline constexpr const char* meldingCompressieFout = "Fout bij compressie";
inline constexpr const char* meldingBronVeranderd =
    "Het bronbestand is veranderd terwijl het werd ingepakt.\nPak het opnieuw in.";
inline constexpr const char* titelInpakken = "Inpakken Auditfile";

// What a compressor works on. The engine owns all of it and keeps it until the compressor has
// returned; the compressor reads the source and writes the target through these handles.
struct Perswerk {
    std::FILE* bron;            // open, nothing read yet
    std::FILE* doel;            // made and empty
    unsigned char* invoer;      // one block
    unsigned char* uitvoer;     // one block, starting with the header and filler bytes
    std::size_t kopEnVul;       // bytes already in `uitvoer`
    std::uint64_t bronGrootte;  // the source's size before the first read, for the progress
};

// What the final header needs from the stream.
struct Inpaktelling {
    std::uint32_t adler = 1;      // Adler-32 of all source bytes read
    std::uint64_t totaalIn = 0;   // source bytes read
    std::uint64_t totaalUit = 0;  // stream bytes written behind the header and filler bytes
};

// A compressor's end: its counts, or the failure's result with its message shown.
struct Persuitkomst {
    int resultaat = inpakGelukt;
    Inpaktelling telling;
};

// One way to deflate the source into the target, on one thread or on several. The engine
// around it opens the progress window and finishes the header, once for both.
class Inpakpers {
  public:
    virtual ~Inpakpers() = default;

    // Sets the compressor up, before any window opens. Returns 0 or the failure's result, its
    // message shown.
    virtual int Start(Gebruikersdialoog& dialoog) = 0;

    // Writes the whole stream to the target and flushes it, with the progress in `voortgang`.
    virtual Persuitkomst Pers(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang) = 0;
};

// The source as the last steps check it: by its name and by its open handle, against its state
// before the first read.
struct Inpakbron {
    const std::string& pad;
    std::FILE* bestand;
    Bestandsidentiteit voor;
};

// After the stream has been written whole: checks that the bytes counted were all of a source
// that did not change (by its open handle and by its name), completes the provisional header
// `kop` and writes it over the first bytes, and gives the packed file its name. Returns 0 or
// the failure's result, its message shown; on failure no packed file is left.
int RondInpakkenAf(Gebruikersdialoog& dialoog, const Inpakbron& bron, InpakKop kop,
                   TijdelijkBestand& doel, const Inpaktelling& telling);

}  // namespace zegelaar
