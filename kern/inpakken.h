// The pack engine: one audit file into one packed file (header, filler bytes, zlib stream),
// with progress, followed by the offer to cut the result into diskette pieces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gebruikersdialoog.h"
#include "resultaatcodes.h"

namespace zegelaar {

// Packs `bron` into `doel` at level 8, or 9 with the for-sending marks, then offers to cut.
// The packed file is written beside `doel` and takes its name only when it is whole, replacing
// a file that stood there; on failure nothing is left. The caller has checked that the source
// exists and may replace the target. Returns after the user closed the last progress window or
// saw a failure.
// With more than one thread the source is deflated in independent pieces on worker threads:
// a different stream from the one-thread engine's, the same for every thread count above one.
// `stukken`, when given, hears how many diskette pieces were cut.
int InpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                    bool voorVerzending, std::string_view kenmerk, std::string_view stukPatroon,
                    unsigned draden = 1, std::uint32_t* stukken = nullptr);

}  // namespace zegelaar
