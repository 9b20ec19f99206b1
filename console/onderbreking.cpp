// The signal handler works from a fixed buffer with async-signal-safe calls only: the file
// layer's prepared delete (unlink; on Windows DeleteFileW of the wide long path, where the
// handler runs on a thread of its own and the file was opened with delete sharing) and _exit.
#include "onderbreking.h"

#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "bestandstoegang.h"
#include "codetabel.h"

namespace zegelaar::console {

namespace {

alignas(wchar_t) char onvoltooid[noodpadRuimte];
volatile std::sig_atomic_t actief = 0;

#ifdef _WIN32

BOOL WINAPI BijOnderbreking(DWORD soort) {
    if (soort != CTRL_C_EVENT && soort != CTRL_BREAK_EVENT && soort != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    if (actief) {
        VerwijderNoodpad(onvoltooid);
    }
    HerstelCodetabel();
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

#else

void BijSignaal(int signaal) {
    if (actief) {
        VerwijderNoodpad(onvoltooid);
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
    ZetNoodpad(pad, onvoltooid);
    actief = 1;
}

void WisOnvoltooidBestand() {
    actief = 0;
}

}  // namespace zegelaar::console
