// Asking the terminal for its width: the window size on Linux, the console buffer on Windows.
// Kept apart because windows.h renames functions that the rest of the console defines.
#include "terminalbreedte.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace zegelaar::console {

int Terminalbreedte(std::FILE* terminal) {
#ifdef _WIN32
    (void)terminal;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info) && info.dwSize.X > 0) {
        return info.dwSize.X;
    }
#else
    winsize w{};
    if (ioctl(fileno(terminal), TIOCGWINSZ, &w) == 0 && w.ws_col > 0) {
        return w.ws_col;
    }
#endif
    return 80;
}

}  // namespace zegelaar::console
