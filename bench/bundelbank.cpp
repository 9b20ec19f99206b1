// The batch benchmark. Each round runs -j 1, -j N and N programs of -j 1 side by side (what
// the machine gives independent runs) of the same command one after the other, so that a slower
// spell of a shared machine touches all alike; the table gives the median over the rounds of each
// round's ratio.
#include "bundelbank.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "auditfilegenerator.h"
#include "metingen.h"

extern char** environ;

namespace zegelaar::bank {

namespace {

namespace fs = std::filesystem;

struct Run {
    bool gelukt = false;
    double seconden = 0;
    long piekKiB = 0;
};

// Starts the program with its output thrown away; 0 when it could not start.
pid_t Start(const std::vector<std::string>& argumenten) {
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : argumenten) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int fout = posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    return fout == 0 ? pid : 0;
}

// Runs the programs side by side; the time until the last has ended and the largest peak
// resident memory of one of them.
Run Draai(const std::vector<std::vector<std::string>>& opdrachten) {
    Run run;
    run.gelukt = true;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> gestart;
    for (const std::vector<std::string>& argumenten : opdrachten) {
        const pid_t pid = Start(argumenten);
        run.gelukt = run.gelukt && pid != 0;
        if (pid != 0) {
            gestart.push_back(pid);
        }
    }
    for (const pid_t pid : gestart) {
        int status = 0;
        rusage gebruik{};
        wait4(pid, &status, 0, &gebruik);
        run.gelukt = run.gelukt && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.piekKiB = std::max(run.piekKiB, gebruik.ru_maxrss);
    }
    run.seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

Run Draai(const std::vector<std::string>& argumenten) {
    return Draai(std::vector<std::vector<std::string>>{argumenten});
}

double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.empty() ? 0 : v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The same bytes but for the header's packing time, the source's times and the random word,
// which differ from one run to the next whatever the thread count.
bool ZelfdeInhoud(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary);
    std::ifstream y(b, std::ios::binary);
    std::vector<char> inhoudA{std::istreambuf_iterator<char>(x), {}};
    std::vector<char> inhoudB{std::istreambuf_iterator<char>(y), {}};
    if (!x || !y || inhoudA.size() != inhoudB.size() || inhoudA.size() < 76) {
        return false;
    }
    for (const auto& [begin, eind] : {std::pair{16, 20}, std::pair{28, 36}, std::pair{68, 72}}) {
        std::fill(inhoudA.begin() + begin, inhoudA.begin() + eind, 0);
        std::fill(inhoudB.begin() + begin, inhoudB.begin() + eind, 0);
    }
    return inhoudA == inhoudB;
}

struct Meting {
    std::string naam;
    std::vector<double> een;    // -j 1, per round
    std::vector<double> meer;   // -j N, per round
    std::vector<double> naast;  // N processes of -j 1 side by side, each on its share, per round
    long piekEen = 0;
    long piekMeer = 0;
    long piekEnkel = 0;  // one file alone
    double doel = 0;
};

// The arguments of one command over all files, into `naar` (a fresh folder) when it writes.
std::vector<std::string> Argumenten(const std::string& programma, const std::string& opdracht,
                                    const std::vector<std::string>& bestanden,
                                    const std::string& naar, unsigned draden) {
    std::vector<std::string> a{programma, opdracht, "-q", "-j", std::to_string(draden)};
    a.insert(a.end(), bestanden.begin(), bestanden.end());
    if (!naar.empty()) {
        fs::remove_all(naar);
        fs::create_directories(naar);
        // The file system's own work of removing the last run's files (on a disk mounted with
        // discard, trimming them too) is done before the clock starts, not in the run measured.
        ::sync();
        a.push_back(naar);
        a.push_back("--ja");
    }
    return a;
}

// The same command as `draden` programs of -j 1 side by side, the files dealt out in turn and
// each writing into a folder of its own: what the machine gives two independent runs.
std::vector<std::vector<std::string>> Naast(const std::string& programma,
                                            const std::string& opdracht,
                                            const std::vector<std::string>& bestanden,
                                            const std::string& naar, unsigned draden) {
    std::vector<std::vector<std::string>> opdrachten;
    for (unsigned k = 0; k < draden; ++k) {
        std::vector<std::string> deel;
        for (std::size_t i = k; i < bestanden.size(); i += draden) {
            deel.push_back(bestanden[i]);
        }
        opdrachten.push_back(
            Argumenten(programma, opdracht, deel, naar.empty() ? "" : naar + std::to_string(k), 1));
    }
    return opdrachten;
}

}  // namespace

int Bundelbank(int argc, char** argv) {
    int aantal = 40;
    std::uint64_t grootte = 10ull << 20;
    int rondes = 3;
    unsigned draden = 2;
    std::string map = (fs::temp_directory_path() / "zegelaarbundel").string();
    const fs::path zelf = fs::read_symlink("/proc/self/exe");
    std::string programma = (zelf.parent_path().parent_path() / "console" / "zegelaar").string();
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const std::string w = argv[i + 1];
        if (a == "-n") {
            aantal = std::atoi(w.c_str());
        } else if (a == "-g") {
            grootte = LeesGrootte(w);
        } else if (a == "-r") {
            rondes = std::atoi(w.c_str());
        } else if (a == "-j") {
            draden = static_cast<unsigned>(std::atoi(w.c_str()));
        } else if (a == "-m") {
            map = w;
        } else if (a == "-p") {
            programma = fs::absolute(w).string();
        } else {
            std::fprintf(stderr, "onbekende optie %s\n", a.c_str());
            return 2;
        }
    }
    if (aantal < 1 || grootte == 0 || rondes < 1 || draden < 2 || argc % 2 != 0) {
        std::fprintf(stderr,
                     "gebruik: %s --bundel [-n AANTAL] [-g GROOTTE] [-r RONDES] [-j N] [-m MAP] "
                     "[-p PROGRAMMA]\n",
                     argv[0]);
        return 2;
    }
    fs::create_directories(map + "/bron");
    std::vector<std::string> bronnen;
    std::uint64_t totaal = 0;
    for (int i = 0; i < aantal; ++i) {
        const std::string pad = map + "/bron/klant" + std::to_string(100 + i) + ".xaf";
        std::FILE* f = std::fopen(pad.c_str(), "wb");
        const std::uint64_t n =
            f ? gereedschap::SchrijfAuditfile(f, grootte, static_cast<std::uint64_t>(i + 1)) : 0;
        if (!f || std::fclose(f) != 0 || n == 0) {
            std::fprintf(stderr, "kan %s niet schrijven\n", pad.c_str());
            return 1;
        }
        bronnen.push_back(pad);
        totaal += n;
    }
    std::vector<std::string> ingepakt;
    for (const std::string& b : bronnen) {
        ingepakt.push_back(map + "/een/" + fs::path(b).stem().string() + ".pbl.xfc");
    }
    double belastingVoor[1] = {0};
    getloadavg(belastingVoor, 1);
    Meting metingen[] = {{"inpakken", {}, {}, {}, 0, 0, 0, 0.52},
                         {"controleer", {}, {}, {}, 0, 0, 0, 0.55},
                         {"uitpakken", {}, {}, {}, 0, 0, 0, 0.55}};
    bool identiek = true;
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        std::fprintf(stderr, "ronde %d van %d\n", ronde, rondes);
        for (Meting& m : metingen) {
            const bool inpakken = m.naam == "inpakken";
            const std::vector<std::string>& bestanden = inpakken ? bronnen : ingepakt;
            const std::string naar1 = m.naam == "controleer" ? "" : map + "/" + m.naam + "1";
            const std::string naarN = m.naam == "controleer" ? "" : map + "/" + m.naam + "N";
            const Run een = Draai(Argumenten(programma, m.naam, bestanden, naar1, 1));
            const Run meer = Draai(Argumenten(programma, m.naam, bestanden, naarN, draden));
            const std::string naarP = m.naam == "controleer" ? "" : map + "/" + m.naam + "P";
            const Run naast = Draai(Naast(programma, m.naam, bestanden, naarP, draden));
            if (!een.gelukt || !meer.gelukt || !naast.gelukt) {
                std::fprintf(stderr, "mislukt: %s\n", m.naam.c_str());
                return 1;
            }
            m.een.push_back(een.seconden);
            m.meer.push_back(meer.seconden);
            m.naast.push_back(naast.seconden);
            m.piekEen = std::max(m.piekEen, een.piekKiB);
            m.piekMeer = std::max(m.piekMeer, meer.piekKiB);
            if (inpakken && ronde == 1) {
                // The packed files of -j 1 are the sources of the other two commands.
                fs::remove_all(map + "/een");
                fs::rename(naar1, map + "/een");
                for (const std::string& p : ingepakt) {
                    const std::string naam = fs::path(p).filename().string();
                    identiek = identiek && ZelfdeInhoud(p, naarN + "/" + naam);
                }
            }
            if (ronde == 1) {
                const std::vector<std::string> een1{bestanden.front()};
                const Run enkel = Draai(Argumenten(
                    programma, m.naam, een1, m.naam == "controleer" ? "" : map + "/enkel", 1));
                m.piekEnkel = enkel.piekKiB;
            }
        }
    }
    double belastingNa[1] = {0};
    getloadavg(belastingNa, 1);
    std::printf(
        "%d gegenereerde auditfiles, samen %llu bytes; %d rondes; -j 1 tegen -j %u; "
        "belasting (1 min) voor %.2f, na %.2f. Ingepakte bestanden van -j %u %s die "
        "van -j 1 (op de tijden en het toevalswoord in de kop na).\n\n",
        aantal, static_cast<unsigned long long>(totaal), rondes, draden, belastingVoor[0],
        belastingNa[0], draden, identiek ? "byte voor byte gelijk aan" : "ANDERS DAN");
    std::printf(
        "| Opdracht | -j 1 (s, mediaan) | -j %u (s, mediaan) | tijd -j %u / -j 1 (mediaan "
        "per ronde) | doel | %u processen -j 1 naast elkaar / -j 1 (mediaan per ronde) | "
        "piek-RSS -j %u (KiB) | piek-RSS een bestand (KiB) |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n",
        draden, draden, draden, draden);
    for (const Meting& m : metingen) {
        std::vector<double> verhoudingen;
        std::vector<double> naastVerhoudingen;
        for (std::size_t i = 0; i < m.een.size(); ++i) {
            verhoudingen.push_back(m.meer[i] / m.een[i]);
            naastVerhoudingen.push_back(m.naast[i] / m.een[i]);
        }
        std::printf("| %s | %.2f | %.2f | %.3fx | <= %.2fx | %.3fx | %ld | %ld |\n", m.naam.c_str(),
                    Mediaan(m.een), Mediaan(m.meer), Mediaan(verhoudingen), m.doel,
                    Mediaan(naastVerhoudingen), m.piekMeer, m.piekEnkel);
    }
    return identiek ? 0 : 1;
}

}  // namespace zegelaar::bank
