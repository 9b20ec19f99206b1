// Checking a packed file or a set of pieces without writing anything: the whole zlib stream
// is inflated and its checksum and byte counts are compared with the header. Files packed for
// sending are checked too, which the unpacker refuses by design.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "gebruikersdialoog.h"
#include "inpakkop.h"

namespace zegelaar {

// What a check found. `fouten` holds one Dutch sentence per problem; none means intact.
struct Controleverslag {
    bool kopGelezen = false;
    InpakKop kop;
    std::uint32_t stukken = 0;    // files read: 1, or the pieces of a set
    std::uint64_t ingepakt = 0;   // bytes of the zlib stream
    std::uint64_t uitgepakt = 0;  // bytes it inflates to
    std::uint32_t adler = 0;      // Adler-32 of those bytes, once the stream has ended
    std::vector<std::string> fouten;

    bool Heel() const { return fouten.empty(); }
};

// What the stream inflates to, block by block in order, for a reader of the content.
using Uitvoerontvanger = std::function<void(std::span<const unsigned char>)>;

// Checks `pad`; a first piece (such as .xf0) brings the rest of its set. `voortgang`, when
// given, shows the step while the stream is read, with the bytes the header promises as its
// total, and is closed again without a wait; `bijUitvoer` receives the inflated bytes.
Controleverslag ControleerIngepakt(const std::string& pad, Voortgangsvenster* voortgang = nullptr,
                                   const Uitvoerontvanger& bijUitvoer = {});

// The caption of the check's progress window.
inline constexpr const char* titelControleren = "Controleren";

}  // namespace zegelaar
