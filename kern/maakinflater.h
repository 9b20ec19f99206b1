// Which inflaters this build has, and making one: the one place that knows the zlib and ISA-L
// inflaters by name, so that the interface knows neither.
#pragma once

#include <memory>

#include "inflater.h"

namespace zegelaar {

enum class Inflatersoort { zlib, isal };

// ISA-L where the build has it, else zlib.
Inflatersoort StandaardInflater();

// True when this build can make inflaters of `soort`.
bool InflaterBeschikbaar(Inflatersoort soort);

// A new inflater at the start of a stream, or null when it can't be set up (no memory, or a
// kind this build lacks).
std::unique_ptr<Inflater> MaakInflater(Inflatersoort soort = StandaardInflater());

}  // namespace zegelaar
