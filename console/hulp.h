// The console program's help text.
#pragma once

#include <cstdio>
#include <optional>

#include "opdrachtregel.h"

namespace zegelaar::console {

// The whole help, or the usage of one command.
void Hulp(std::FILE* uit, std::optional<Soort> over = std::nullopt);

}  // namespace zegelaar::console
