// zlib's inflater: every build has it, and the ISA-L inflater hands it any stream whose
// header the packer never writes.
#pragma once

#include <memory>

#include "inflater.h"

namespace zegelaar {

// Null when inflateInit fails.
std::unique_ptr<Inflater> MaakZlibInflater();

}  // namespace zegelaar
