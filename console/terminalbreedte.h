// The width of the terminal that a stream writes to, where the two systems ask it differently.
#pragma once

#include <cstdio>

namespace zegelaar::console {

// The columns of the terminal behind the stream; 80 when it does not say.
int Terminalbreedte(std::FILE* terminal);

}  // namespace zegelaar::console
