// ISA-L's inflater (igzip), about twice as fast as zlib's on the streams the packer writes.
#pragma once

#include <memory>

#include "inflater.h"

namespace zegelaar {

// Null when its state can't be allocated.
std::unique_ptr<Inflater> MaakIsalInflater();

}  // namespace zegelaar
