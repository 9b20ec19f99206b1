// What a file named as a packed file really is, in plain Dutch: from its name, its size and its
// header, for every front end that tells the user what a file is before or after reading it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "inpakkop.h"

namespace zegelaar {

struct Oordeel {
    // The file begins with a header of this format for the kind its extension names, one the
    // unpacker takes or one packed for sending that differs only in the sending marks.
    bool inOrde = false;
    bool voorVerzending = false;
    // Name and magic agree on a kind, so the stream behind the header is worth reading.
    bool herkend = false;
    // The file begins with the magic of some kind, so its header fields mean something.
    bool kenmerkBekend = false;
    std::optional<InpakKop> kop;  // when 76 bytes could be read
    bool geopend = false;         // it opened for reading as a plain file
    std::uint64_t grootte = 0;
    std::string uitspraak;
};

Oordeel Beoordeel(const std::string& pad);

}  // namespace zegelaar
