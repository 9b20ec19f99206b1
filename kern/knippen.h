// Cutting a packed file into numbered diskette pieces of one block each, offered after
// every pack of a file larger than a block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gebruikersdialoog.h"

namespace zegelaar {

// Offers to cut `pad` into pieces named by `stukPatroon`, and cuts when the user agrees.
// Each piece is written beside its name and renamed over it once whole. The pieces of an
// earlier cut that would follow the new ones (all of them when nothing is cut) are removed
// first; one that can't be looked at or removed is reported, and then nothing is cut. Returns
// 0 (cut, not asked, or declined), 16 (a piece can't be created, or an old one can't be
// removed), 17 (the packed file can't be opened, measured or read on), 102 (no copy buffer),
// 202 (a piece not written whole) or 207 (a piece can't take its name).
// `gesneden`, when given, hears how many pieces were written whole.
int KnippenInStukken(Gebruikersdialoog& dialoog, const std::string& pad,
                     std::string_view stukPatroon, std::uint32_t* gesneden = nullptr);

}  // namespace zegelaar
