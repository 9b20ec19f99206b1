// Packing on several threads: the source is cut into pieces of one block that workers deflate
// side by side, and the calling thread joins them into one zlib stream. The stream differs
// from the one-thread engine's but is the same for every number of threads above one.
#pragma once

#include <memory>

#include "inpakstappen.h"

namespace zegelaar {

// The compressor that deflates the source with `draden` workers (at least 2) at `niveau`, with
// the same messages, progress and results as the one-thread one. Every dialogue call stays on
// the calling thread.
std::unique_ptr<Inpakpers> MaakParallellePers(const Perswerk& werk, int niveau, unsigned draden);

}  // namespace zegelaar
