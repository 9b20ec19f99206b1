// Several files worked on side by side, as a user meets it at a terminal and when interrupting:
// questions one at a time with the file named, one progress line for the batch, and a signal
// that removes every running temporary file while finished files stay whole.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "bundelterminal.h"
#include "opdrachten.h"
#include "programma.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Bytes;

struct Terminalrun {
    int status = -1;
    std::string ontvangen;
};

// Runs the program on a pseudo-terminal of `kolommen` columns, standard input included; each
// question is answered with what `antwoord` gives for the question's line.
Terminalrun Interactief(const test::Werkmap& map, const std::vector<std::string>& argumenten,
                        unsigned short kolommen,
                        const std::function<std::string(const std::string&)>& antwoord) {
    winsize grootte{};
    grootte.ws_row = 24;
    grootte.ws_col = kolommen;
    int meester = -1;
    const pid_t kind = forkpty(&meester, nullptr, nullptr, &grootte);
    if (kind == 0) {
        test::WordProgramma(map.Pad(), argumenten);
    }
    Terminalrun run;
    std::size_t beantwoord = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(meester, buffer, sizeof buffer);
        if (n <= 0) {
            break;  // EIO once the program has ended
        }
        run.ontvangen.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t eind;
             (eind = run.ontvangen.find("[j/N] ", beantwoord)) != std::string::npos;) {
            const std::size_t begin = run.ontvangen.rfind("zegelaar: ", eind);
            const std::string vraag =
                run.ontvangen.substr(begin == std::string::npos ? 0 : begin, eind - begin);
            const std::string tekst = antwoord(vraag) + "\n";
            EXPECT_EQ(write(meester, tekst.data(), tekst.size()),
                      static_cast<ssize_t>(tekst.size()));
            beantwoord = eind + 1;
        }
    }
    int status = 0;
    waitpid(kind, &status, 0);
    close(meester);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TegelijkOpTerminal, VragenEenVoorEenMetDeNaamVanHetBestand) {
    test::Werkmap map;
    const Bytes oud = test::Tekstgegevens(500, 3);
    for (const char* naam : {"a", "b", "c"}) {
        test::Schrijf(map / (std::string(naam) + ".xaf"), test::Tekstgegevens(300000, 5));
        test::Schrijf(map / (std::string(naam) + ".pbl.xfc"), oud);
    }
    std::vector<std::string> vragen;
    const Terminalrun run = Interactief(map, {"inpakken", "a.xaf", "b.xaf", "c.xaf", "-j", "2"}, 60,
                                        [&](const std::string& vraag) {
                                            vragen.push_back(vraag);
                                            return vraag.find("zegelaar: b.xaf: ") == 0 ? "n" : "j";
                                        });
    ASSERT_EQ(vragen.size(), 3u) << run.ontvangen;
    for (const std::string& vraag : vragen) {
        // Whole: no progress drawing inside it (a carriage return of its own, not the
        // terminal's before a newline), and one of the three files named up front.
        for (std::size_t r = vraag.find('\r'); r != std::string::npos;
             r = vraag.find('\r', r + 1)) {
            EXPECT_EQ(vraag[r + 1], '\n') << vraag;
        }
        EXPECT_TRUE(vraag.rfind("zegelaar: a.xaf: ", 0) == 0 ||
                    vraag.rfind("zegelaar: b.xaf: ", 0) == 0 ||
                    vraag.rfind("zegelaar: c.xaf: ", 0) == 0)
            << vraag;
    }
    // The first failure in argument order: b was not replaced.
    EXPECT_EQ(run.status, console::afsluitNietVervangen) << run.ontvangen;
    EXPECT_EQ(test::Lees(map / "b.pbl.xfc"), oud);
    EXPECT_NE(test::Lees(map / "a.pbl.xfc"), oud);
    EXPECT_NE(test::Lees(map / "c.pbl.xfc"), oud);
    EXPECT_NE(run.ontvangen.find("2 van 3 bestanden ingepakt"), std::string::npos) << run.ontvangen;
}

TEST(TegelijkOpTerminal, EenVoortgangsregelVoorDeBundel) {
    test::Werkmap map;
    for (const char* naam : {"a", "b", "c", "d"}) {
        test::Schrijf(map / (std::string(naam) + ".xaf"), test::Tekstgegevens(200000, 9));
    }
    const Terminalrun run =
        Interactief(map, {"inpakken", "a.xaf", "b.xaf", "c.xaf", "d.xaf", "-j", "2", "-q"}, 40,
                    [](const std::string&) { return "n"; });
    EXPECT_EQ(run.status, 0) << run.ontvangen;
    std::vector<std::string> regels;
    std::size_t plek = 0;
    while ((plek = run.ontvangen.find('\r', plek)) != std::string::npos) {
        const std::size_t eind = run.ontvangen.find_first_of("\r\n", ++plek);
        const std::string regel = run.ontvangen.substr(plek, eind - plek);
        if (regel.find(" bestanden [") != std::string::npos) {
            regels.push_back(regel);
        }
    }
    ASSERT_FALSE(regels.empty()) << run.ontvangen;
    for (const std::string& regel : regels) {
        EXPECT_LT(regel.size(), 40u) << regel;
    }
    // No file's own line: the batch line stands for them.
    EXPECT_EQ(run.ontvangen.find("Inpakken Auditfile ["), std::string::npos) << run.ontvangen;
    EXPECT_EQ(regels.front().rfind("0 van 4 bestanden [", 0), 0u) << regels.front();
    EXPECT_EQ(regels.back().rfind("4 van 4 bestanden [", 0), 0u) << regels.back();
    EXPECT_NE(regels.back().find("] 100%"), std::string::npos) << regels.back();
}

TEST(TegelijkOpTerminal, BundelregelInElkeBreedte) {
    struct Geval {
        std::size_t klaar;
        std::uint64_t bytesKlaar;
        int breedte;
        std::string regel;
    };
    const auto balk = [](int vol, int leeg) {
        return "[" + std::string(static_cast<std::size_t>(vol), '#') +
               std::string(static_cast<std::size_t>(leeg), '.') + "]";
    };
    // The bar shrinks first, then the bytes go, then the caption is cut.
    const Geval gevallen[] = {
        {3, 250000000, 80, "3 van 40 bestanden " + balk(7, 23) + " 25%  250,0 MB van 1000,0 MB"},
        {3, 250000000, 50, "3 van 40 bestanden " + balk(6, 18) + " 25%"},
        {40, 1000000000, 30, "40 van 40 b " + balk(10, 0) + " 100%"},
        {0, 0, 80, "0 van 40 bestanden " + balk(0, 30) + " 0%  0,0 MB van 1000,0 MB"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(console::Bundelregel(g.klaar, 40, g.bytesKlaar, 1000000000, g.breedte), g.regel)
            << g.breedte;
    }
}

// Starts the program in `map` with standard input from /dev/null and its output in files.
pid_t Start(const std::string& map, const std::vector<std::string>& argumenten) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "r", stdin);
        std::freopen((map + "/.uit").c_str(), "w", stdout);
        std::freopen((map + "/.fouten").c_str(), "w", stderr);
        test::WordProgramma(map, argumenten);
    }
    return pid;
}

int Status(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TegelijkOnderbroken, ElkLopendTijdelijkBestandWeg) {
    test::Werkmap map;
    test::Schrijf(map / "klein.xaf", test::Tekstgegevens(20000, 4));
    for (const char* naam : {"groot1.xaf", "groot2.xaf"}) {
        test::Schrijf(map / naam, {});
        fs::resize_file(map / naam, (std::uint64_t{4} << 30) + 3);  // sparse: no room taken
    }
    for (const int signaal : {SIGINT, SIGTERM}) {
        for (const char* doel : {"klein.pbl.xfc", "groot1.pbl.xfc", "groot2.pbl.xfc"}) {
            fs::remove(map / doel);
        }
        const pid_t pid =
            Start(map.Pad(), {"inpakken", "klein.xaf", "groot1.xaf", "groot2.xaf", "-j", "2"});
        const auto tot = std::chrono::steady_clock::now() + 120s;
        bool twee = false;
        while (!twee && std::chrono::steady_clock::now() < tot) {
            twee = test::TijdelijkeBestanden(map.Pad()).size() == 2 &&
                   test::Bestaat(map / "klein.pbl.xfc");
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(twee) << "two workers never wrote at once";
        std::this_thread::sleep_for(300ms);
        kill(pid, signaal);
        EXPECT_EQ(Status(pid), 128 + signaal);
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
        EXPECT_FALSE(test::Bestaat(map / "groot1.pbl.xfc"));
        EXPECT_FALSE(test::Bestaat(map / "groot2.pbl.xfc"));
        // The finished file stays, whole.
        const pid_t controle = Start(map.Pad(), {"controleer", "klein.pbl.xfc", "-q"});
        EXPECT_EQ(Status(controle), 0) << signaal;
    }
}

}  // namespace
}  // namespace zegelaar
