// The unpack engine: a packed file, or the whole numbered set of diskette pieces chosen by
// its first piece, back into the audit file, after the header test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gebruikersdialoog.h"
#include "resultaatcodes.h"

namespace zegelaar {

// Unpacks `bron` into `doel`, written beside it and given its name only when whole; on failure
// `doel` keeps what it held. With a `stukPatroon` and a source whose path ends in "0", the
// following pieces are read in turn. `kenmerk` is the magic of the kind the extension names.
// `geschreven`, when given, hears the size of the audit file once it is in place, as counted
// while writing it.
int UitpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                     std::string_view kenmerk, std::string_view stukPatroon,
                     std::uint64_t* geschreven = nullptr);

}  // namespace zegelaar
