// Packing on several threads: the source is cut into pieces of one block that workers deflate
// side by side, and the calling thread joins them into one zlib stream. The stream differs
// from the one-thread engine's but is the same for every number of threads above one.
#pragma once

#include "gebruikersdialoog.h"
#include "inpakstappen.h"

namespace zegelaar {

// Deflates the source with `draden` workers (at least 2) at `niveau`, writes the final
// header and puts the packed file in place, with the same messages, progress and results as
// the one-thread engine. Every dialogue call stays on the calling thread. The progress window
// it opens in `begin.voortgang` is left for the caller to wait on. Returns an Inpakresultaat;
// on 0 the caller waits for "Sluiten" and offers the cutting.
int InpakkenParallel(Gebruikersdialoog& dialoog, const Inpakbegin& begin, int niveau,
                     unsigned draden);

}  // namespace zegelaar
