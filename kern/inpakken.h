// The pack engine: one audit file into one packed file (header, filler bytes, zlib stream),
// with progress, followed by the offer to cut the result into diskette pieces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gebruikersdialoog.h"
#include "resultaatcodes.h"

namespace zegelaar {

// What a pack did, counted while it worked, so that no one has to measure the files again
// (a measurement that can fail after the files are whole).
struct Inpakverslag {
    std::uint64_t bronGrootte = 0;  // source bytes packed
    std::uint64_t ingepakt = 0;     // bytes of the packed file: header, filler bytes and stream
    std::uint32_t stukken = 0;      // diskette pieces cut from it (0 when it was not cut)
};

// Packs `bron` into `doel` at level 8, or 9 with the for-sending marks, then offers to cut.
// The packed file is written beside `doel` and takes its name only when it is whole, replacing
// a file that stood there; on failure nothing is left. The caller has checked that the source
// exists and may replace the target. Returns after the user closed the last progress window or
// saw a failure.
// With more than one thread the source is deflated in independent pieces on worker threads:
// a different stream from the one-thread engine's, the same for every thread count above one.
// `verslag`, when given, hears what was done once the packed file is in place, also when the
// cut that follows fails.
int InpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                    bool voorVerzending, std::string_view kenmerk, std::string_view stukPatroon,
                    unsigned draden = 1, Inpakverslag* verslag = nullptr);

}  // namespace zegelaar
