// Starting the program with the injecting library, and reading back what it left.
#include "draai.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "programma.h"

namespace zegelaar::test::injectie {

namespace fs = std::filesystem;

namespace {

// Reads the whole file through Lees and turns its bytes into text, for the captured standard
// output and error.
std::string Tekst(const std::string& pad) {
    const Bytes b = Lees(pad);
    return std::string(b.begin(), b.end());
}

// Runs only in the forked child and does not return. Standard input comes from /dev/null, and
// output and error go to files in `hulpmap`, which the parent reads once the child has gone. The
// library is preloaded by LD_PRELOAD. The folder and counter-file variables let it map the shared
// counts. When `soort` is empty, kind, number and error are not set, so the library only counts.
[[noreturn]] void WordGeinjecteerd(const std::string& bibliotheek, const std::string& hulpmap,
                                   const std::string& map,
                                   const std::vector<std::string>& argumenten,
                                   const Injectie& injectie) {
    std::freopen("/dev/null", "r", stdin);
    std::freopen((hulpmap + "/uit").c_str(), "w", stdout);
    std::freopen((hulpmap + "/fouten").c_str(), "w", stderr);
    setenv("LD_PRELOAD", bibliotheek.c_str(), 1);
    setenv(omgevingMap, map.c_str(), 1);
    setenv(omgevingTelling, (hulpmap + "/telling").c_str(), 1);
    if (!injectie.soort.empty()) {
        setenv(omgevingSoort, injectie.soort.c_str(), 1);
        setenv(omgevingNummer, std::to_string(injectie.nummer).c_str(), 1);
        setenv(omgevingFout, std::to_string(injectie.fout).c_str(), 1);
    }
    WordProgramma(map, argumenten);
}

}  // namespace

Uitslag Draai(const std::string& bibliotheek, const std::string& hulpmap, const std::string& map,
              const std::vector<std::string>& argumenten, const Injectie& injectie, int seconden) {
    const std::string telling = hulpmap + "/telling";
    // Zeroes the counter file before the fork. The preloaded library maps this file shared, so
    // every count starts at zero, and the child's counts can be read back here after it exits.
    Schrijf(telling, Bytes(sizeof(Telling), 0));
    Uitslag uitslag;
    // Both processes share the same copy of any unwritten stdio buffer, so it is emptied before
    // the fork.
    std::fflush(nullptr);  // else the child's stdout would write the parent's buffer again
    const pid_t pid = fork();
    if (pid == 0) {
        WordGeinjecteerd(bibliotheek, hulpmap, map, argumenten, injectie);
    }
    int status = 0;
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(seconden);
    // Polls every 500 microseconds without blocking. With `seconden` at 20, that is up to about
    // 40,000 checks before the child is killed.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > tot) {
            // On timeout the child is killed and then reaped with a blocking wait. `beeindigd`
            // stays false and `telling` stays zeroed, so counts of a hung run are never used.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            uitslag.uit = Tekst(hulpmap + "/uit");
            uitslag.fouten = Tekst(hulpmap + "/fouten");
            return uitslag;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    uitslag.beeindigd = true;
    // A child ended by a signal keeps `code` at -1, and one that exits by itself keeps `signaal`
    // at 0.
    uitslag.signaal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    uitslag.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    uitslag.uit = Tekst(hulpmap + "/uit");
    uitslag.fouten = Tekst(hulpmap + "/fouten");
    const Bytes t = Lees(telling);
    // Only a file of exactly one Telling is copied; any other size leaves the zeroed counts.
    if (t.size() == sizeof(Telling)) {
        std::memcpy(&uitslag.telling, t.data(), sizeof(Telling));
    }
    return uitslag;
}

std::map<std::string, Bytes> Inhoud(const std::string& map) {
    std::map<std::string, Bytes> bestanden;
    for (const auto& ingang : fs::directory_iterator(map)) {
        // Keys are bare file names, so the map describes one folder level.
        bestanden[ingang.path().filename().string()] = Lees(ingang.path().string());
    }
    return bestanden;
}

void Vul(const std::string& map, const std::map<std::string, Bytes>& bestanden) {
    std::error_code fout;
    // The error code makes a missing folder no error; create_directory still throws if the folder
    // can't be made.
    fs::remove_all(map, fout);
    fs::create_directory(map);
    for (const auto& [naam, inhoud] : bestanden) {
        Schrijf(map + "/" + naam, inhoud);
    }
}

}  // namespace zegelaar::test::injectie
