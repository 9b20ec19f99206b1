// One measured operation, run in a process of its own so that its peak memory is its own:
// packing or unpacking with Zegelaar's engines, or the plain zlib loop they are held against.
#pragma once

#include <cstdint>
#include <string>

namespace zegelaar::bank {

struct Meetuitkomst {
    bool gelukt = false;
    double seconden = 0;
    std::uint64_t uitvoer = 0;  // bytes written
};

// Runs operation `soort` on the files in `map`: "kern-inpakken", "kern-uitpakken",
// "kern-controleren", "zlib-inpakken", "zlib-uitpakken", "isal-uitpakken" (the zlib loop
// with ISA-L's inflate), "isal-uitpakken-draad" (that with a second thread that writes), or
// "leeg" (nothing, for the bare process's memory); for the content: "expat-alleen" (expat
// with no handlers over the unpacked file), "kern-inhoud" (`controleer --inhoud`: output is the
// lines counted) and "kern-overzicht" (`info`'s summary: output is the bytes it inflated).
// `niveau` 9 packs for sending; `draden` goes to the pack engine.
Meetuitkomst Meet(const std::string& soort, const std::string& map, int niveau, unsigned draden);

// A size given in bytes or with k, M or G after it; 0 when it reads as neither.
std::uint64_t LeesGrootte(const std::string& tekst);

// This process's peak resident memory so far (VmHWM), in KiB; 0 when unknown.
long PiekgeheugenKiB();

}  // namespace zegelaar::bank
