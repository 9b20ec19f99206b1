// The one verdict on a packed file's header: whose magic it carries, whether its sending marks
// agree, and whether its version is known. The unpacker, `info` and `controleer` all judge a
// header by it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "auditfilesoort.h"
#include "inpakkop.h"

namespace zegelaar {

struct Kopoordeel {
    bool kenmerkKlopt = false;                   // the first six characters of the kind's magic
    const Auditfilesoort* kenmerkVan = nullptr;  // the processable kind whose magic it carries
    bool versieBekend = false;                   // version 2
    bool gemerkt = false;                        // either sending mark is set
    bool gewoon = false;                         // no sending mark and no filler bytes
    bool voorVerzending = false;  // both sending marks and the sending's filler bytes

    // What the unpacker takes: the kind's magic, version 2, no sending mark. Filler bytes alone
    // do not stop it; the stream is found behind them.
    bool Uitpakbaar() const { return kenmerkKlopt && versieBekend && !gemerkt; }
    // Marks that say neither a plain nor a sending pack: a damaged header.
    bool Tegenstrijdig() const { return !gewoon && !voorVerzending; }
};

// The verdict on `kop` for the kind whose magic is `kenmerk`.
Kopoordeel BeoordeelKop(const InpakKop& kop, std::string_view kenmerk);

// The bytes a packed file holds when it is as its header says: the header, the filler bytes
// and the stream. The header keeps only the stream's low 32 bits, so this holds below 4 GiB.
std::uint64_t BeloofdeOmvang(const InpakKop& kop);

// The header at the start of an open file, read from where the file stands; none when the file
// is shorter than a header.
std::optional<InpakKop> LeesKop(std::FILE* bestand);

// A 32-bit word as eight lowercase hexadecimal digits, as checksums are shown.
std::string Hex(std::uint32_t woord);

}  // namespace zegelaar
