// Checking that what was written to standard output arrived.
#include "standaarduitvoer.h"

#include <cerrno>
#include <cstdio>

#include "afsluiting.h"
#include "terminaldialoog.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zegelaar::console {

namespace {

// Set only by BewaakStandaarduitvoer. It makes Reden report a closed output whatever errno holds,
// covering the ENOSPC writes that /dev/full gives.
bool uitvoerGesloten = false;

const char* Reden(int fout) {
    if (uitvoerGesloten) {
        return "ze is gesloten";
    }
    switch (fout) {
        case ENOSPC:
            return "het apparaat is vol";
        case EPIPE:
            return "niemand leest haar meer";
        default:
            return "een schrijffout";
    }
}

}  // namespace

void BewaakStandaarduitvoer() {
#ifndef _WIN32
    // F_GETFD fails with EBADF only when descriptor 1 is not open. open takes the lowest free
    // descriptor, so /dev/full normally becomes descriptor 1 and stays open.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        uitvoerGesloten = true;
        const int vol = open("/dev/full", O_WRONLY);
        if (vol >= 0 && vol != STDOUT_FILENO) {
            close(vol);  // descriptor 1 was not the lowest free one; nothing to guard
        }
    }
#endif
}

int SluitStandaarduitvoer(int status) {
    // errno is cleared so that Reden sees only an error from this flush. If only the stream's
    // earlier error flag is set, errno stays 0 and gives "een schrijffout".
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return status;
    }
    std::fprintf(stderr,
                 "%s: de uitvoer kan niet naar de standaarduitvoer geschreven worden: %s.\n",
                 programmanaam, Reden(errno));
    // A command that already failed keeps its own status.
    return status == afsluitGelukt ? afsluitGeweigerd : status;
}

}  // namespace zegelaar::console
