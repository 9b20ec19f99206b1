// Switching the Windows console to UTF-8 output for the run of the program.
#include "codetabel.h"

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#endif

namespace zegelaar::console {

#ifdef _WIN32

namespace {

// Shared with the control handler, which runs on a thread of its own; 0: nothing to restore.
std::atomic<UINT> vorige{0};

}  // namespace

Utf8Uitvoer::Utf8Uitvoer() {
    const UINT huidige = GetConsoleOutputCP();
    if (huidige != 0 && huidige != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        vorige = huidige;
    }
}

Utf8Uitvoer::~Utf8Uitvoer() {
    HerstelCodetabel();
}

void HerstelCodetabel() {
    const UINT terug = vorige.exchange(0);
    if (terug != 0) {
        SetConsoleOutputCP(terug);
    }
}

#else

Utf8Uitvoer::Utf8Uitvoer() = default;
Utf8Uitvoer::~Utf8Uitvoer() = default;
void HerstelCodetabel() {}

#endif

}  // namespace zegelaar::console
