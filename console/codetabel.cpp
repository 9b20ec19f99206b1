// Switching the Windows console to UTF-8 output for the run of the program.
#include "codetabel.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zegelaar::console {

#ifdef _WIN32

Utf8Uitvoer::Utf8Uitvoer() {
    const UINT huidige = GetConsoleOutputCP();
    if (huidige != 0 && huidige != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        vorige_ = huidige;
    }
}

Utf8Uitvoer::~Utf8Uitvoer() {
    if (vorige_ != 0) {
        SetConsoleOutputCP(vorige_);
    }
}

#else

Utf8Uitvoer::Utf8Uitvoer() = default;
Utf8Uitvoer::~Utf8Uitvoer() = default;

#endif

}  // namespace zegelaar::console
