// The signal handler works from a fixed buffer with async-signal-safe calls only: unlink and
// _exit (DeleteFileA and ExitProcess on Windows, where the handler runs on a thread of its own
// and the file was opened with delete sharing).
#include "onderbreking.h"

#include <algorithm>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zegelaar::console {

namespace {

char onvoltooid[4096];
volatile std::sig_atomic_t actief = 0;

#ifdef _WIN32

BOOL WINAPI BijOnderbreking(DWORD soort) {
    if (soort != CTRL_C_EVENT && soort != CTRL_BREAK_EVENT && soort != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    if (actief) {
        DeleteFileA(onvoltooid);
    }
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

#else

void BijSignaal(int signaal) {
    if (actief) {
        ::unlink(onvoltooid);
    } else if (signaal == SIGPIPE) {
        return;
    }
    ::_exit(128 + signaal);
}

#endif

}  // namespace

void VangOnderbreking() {
#ifdef _WIN32
    SetConsoleCtrlHandler(BijOnderbreking, TRUE);
#else
    struct sigaction actie {};
    actie.sa_handler = BijSignaal;
    sigemptyset(&actie.sa_mask);
    for (const int signaal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        sigaction(signaal, &actie, nullptr);
    }
#endif
}

void ZetOnvoltooidBestand(const std::string& pad) {
    actief = 0;
    const std::size_t lengte = std::min(pad.size(), sizeof onvoltooid - 1);
    std::memcpy(onvoltooid, pad.data(), lengte);
    onvoltooid[lengte] = '\0';
    actief = 1;
}

void WisOnvoltooidBestand() {
    actief = 0;
}

}  // namespace zegelaar::console
