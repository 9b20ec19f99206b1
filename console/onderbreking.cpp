// The signal handler works from fixed buffers with async-signal-safe calls only: the file
// layer's prepared delete (unlink; on Windows DeleteFileW of the wide long path, where the
// handler runs on a thread of its own and the file was opened with delete sharing) and _exit.
// Workers claim a place with an atomic exchange, which is lock-free, so the handler may read
// the same flags.
#include "onderbreking.h"

#include <algorithm>
#include <atomic>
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

// A place is free (0), claimed while its path is written (1), or armed for the handler (2).
enum : int { vrij = 0, bezet = 1, actief = 2 };

struct Plaats {
    std::atomic<int> staat{vrij};
    alignas(wchar_t) char pad[noodpadRuimte];
};

Plaats plaatsen[onvoltooidePlaatsen];
static_assert(std::atomic<int>::is_always_lock_free);

void WisAlleOnvoltooide() {
    for (Plaats& plaats : plaatsen) {
        if (plaats.staat.load() == actief) {
            VerwijderNoodpad(plaats.pad);
        }
    }
}

#ifdef _WIN32

BOOL WINAPI BijOnderbreking(DWORD soort) {
    if (soort != CTRL_C_EVENT && soort != CTRL_BREAK_EVENT && soort != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    WisAlleOnvoltooide();
    HerstelCodetabel();
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

#else

bool IetsOnvoltooid() {
    return std::any_of(std::begin(plaatsen), std::end(plaatsen),
                       [](const Plaats& p) { return p.staat.load() == actief; });
}

void BijSignaal(int signaal) {
    if (signaal == SIGPIPE && !IetsOnvoltooid()) {
        return;
    }
    WisAlleOnvoltooide();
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

int ZetOnvoltooidBestand(const std::string& pad) {
    for (int i = 0; i < onvoltooidePlaatsen; ++i) {
        Plaats& plaats = plaatsen[i];
        int verwacht = vrij;
        if (!plaats.staat.compare_exchange_strong(verwacht, bezet)) {
            continue;
        }
        ZetNoodpad(pad, plaats.pad);
        plaats.staat.store(actief);
        return i;
    }
    return -1;
}

void WisOnvoltooidBestand(int plaats) {
    if (plaats >= 0 && plaats < onvoltooidePlaatsen) {
        plaatsen[plaats].staat.store(vrij);
    }
}

}  // namespace zegelaar::console
