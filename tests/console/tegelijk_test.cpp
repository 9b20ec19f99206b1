// Several files worked on side by side, as a user meets it at a terminal and when interrupting:
// questions one at a time with the file named, one progress line for the batch, and a signal
// that removes every running temporary file while finished files stay whole.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "bundelterminal.h"
#include "opdrachten.h"
#include "programma.h"
#include "voortgangsregel.h"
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
    int meester = -1;
    const pid_t kind = test::StartOpTerminal(map.Pad(), argumenten, kolommen, meester);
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
    run.status = test::Afloop(kind);
    close(meester);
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

// The batch lines drawn in `ontvangen`: what follows each carriage return up to the next one or
// the end of the line, when it is a batch line.
std::vector<std::string> Bundelregels(const std::string& ontvangen) {
    std::vector<std::string> regels;
    for (std::size_t plek = 0; (plek = ontvangen.find('\r', plek)) != std::string::npos;) {
        const std::size_t eind = ontvangen.find_first_of("\r\n", ++plek);
        const std::string regel = ontvangen.substr(plek, eind - plek);
        if (regel.find(" bestanden [") != std::string::npos) {
            regels.push_back(regel);
        }
    }
    return regels;
}

// The percentage a batch line shows.
int Procent(const std::string& regel) {
    static const std::regex patroon(R"(\] (\d+)%)");
    std::smatch m;
    return std::regex_search(regel, m, patroon) ? std::stoi(m[1]) : -1;
}

// A percentage that no number of whole files of equal size gives.
bool BinnenEenBestand(const std::string& regel, int bestanden) {
    const int procent = Procent(regel);
    return procent > 0 && procent < 100 && procent * bestanden % 100 != 0;
}

TEST(TegelijkOpTerminal, BundelregelLooptMetDeBytesInLopendeBestanden) {
    test::Werkmap map;
    for (const char* naam : {"groot1.xaf", "groot2.xaf"}) {
        test::Schrijf(map / naam, {});
        fs::resize_file(map / naam, (std::uint64_t{4} << 30) + 3);  // sparse: no room taken
    }
    constexpr unsigned short kolommen = 70;
    int meester = -1;
    const pid_t kind = test::StartOpTerminal(
        map.Pad(), {"inpakken", "groot1.xaf", "groot2.xaf", "-j", "2"}, kolommen, meester);
    // Both files take long; reading stops at the first line that moved inside them.
    std::string ontvangen;
    const auto tot = std::chrono::steady_clock::now() + 120s;
    bool bewogen = false;
    while (!bewogen && std::chrono::steady_clock::now() < tot) {
        pollfd wacht{meester, POLLIN, 0};
        if (poll(&wacht, 1, 1000) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(meester, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        ontvangen.append(buffer, static_cast<std::size_t>(n));
        const std::vector<std::string> regels = Bundelregels(ontvangen);
        bewogen = !regels.empty() && BinnenEenBestand(regels.back(), 2);
    }
    kill(kind, SIGINT);
    test::Afloop(kind);
    close(meester);
    ASSERT_TRUE(bewogen) << ontvangen;
    int vorige = 0;
    for (const std::string& regel : Bundelregels(ontvangen)) {
        EXPECT_LT(regel.size(), std::size_t{kolommen}) << regel;
        EXPECT_EQ(regel.rfind("0 van 2 bestanden [", 0), 0u) << regel;
        EXPECT_GE(Procent(regel), vorige) << regel;
        vorige = Procent(regel);
    }
    EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
}

// What a batch terminal wrote to standard error, read back.
std::string Gelezen(std::FILE* stroom) {
    std::fflush(stroom);
    std::rewind(stroom);
    std::string tekst;
    char blok[4096];
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, stroom)) > 0;) {
        tekst.append(blok, n);
    }
    std::fseek(stroom, 0, SEEK_END);
    return tekst;
}

// A batch terminal on a file, its line drawn as on a terminal 80 columns wide.
struct Bundelproef {
    explicit Bundelproef(std::vector<std::uint64_t> bytes, bool tekenen = true,
                         std::chrono::steady_clock::duration interval = {})
        : fouten(std::tmpfile()),
          terminal(stdout, fouten, stdin, tekenen, std::move(bytes), interval) {}
    ~Bundelproef() { std::fclose(fouten); }
    std::string LaatsteRegel() {
        const std::vector<std::string> regels = Bundelregels(Gelezen(fouten));
        return regels.empty() ? "" : regels.back();
    }

    std::FILE* fouten;
    console::Bundelterminal terminal;
};

TEST(Bundelterminal, DeRegelTeltDeBytesVanLopendeBestandenMee) {
    Bundelproef proef({2000000, 6000000});
    struct Stap {
        std::function<void(console::Bundelterminal&)> doe;
        std::string regel;  // the last line drawn after it
    };
    const auto deel = [](std::size_t bestand, double d) {
        return [=](console::Bundelterminal& t) { t.ZetDeel(bestand, d); };
    };
    const auto vrij = [](std::size_t bestand) {
        return [=](console::Bundelterminal& t) { t.GeefVrij(bestand, "", ""); };
    };
    const Stap stappen[] = {
        {deel(1, 0.5), "0 van 2 bestanden [###########...................] 37%  3,0 MB van 8,0 MB"},
        // Never back, not even when a file's next step starts at 0.
        {deel(1, 0.25),
         "0 van 2 bestanden [###########...................] 37%  3,0 MB van 8,0 MB"},
        {deel(0, 1.0), "0 van 2 bestanden [##################............] 62%  5,0 MB van 8,0 MB"},
        // More than the whole file counts as the whole file.
        {deel(1, 7.0),
         "0 van 2 bestanden [##############################] 100%  8,0 MB van 8,0 MB"},
        {vrij(0), "1 van 2 bestanden [##############################] 100%  8,0 MB van 8,0 MB"},
        {vrij(1), "2 van 2 bestanden [##############################] 100%  8,0 MB van 8,0 MB"},
    };
    EXPECT_EQ(proef.LaatsteRegel(),
              "0 van 2 bestanden [..............................] 0%  0,0 MB van 8,0 MB");
    for (const Stap& stap : stappen) {
        stap.doe(proef.terminal);
        EXPECT_EQ(proef.LaatsteRegel(), stap.regel);
    }
}

TEST(Bundelterminal, EenVrijgegevenBestandTeltHeel) {
    // A file whose steps never reported still fills its share when it is done.
    Bundelproef proef({1000000, 3000000});
    proef.terminal.ZetDeel(1, 0.5);
    proef.terminal.GeefVrij(0, "", "");
    EXPECT_EQ(proef.LaatsteRegel(),
              "1 van 2 bestanden [##################............] 62%  2,5 MB van 4,0 MB");
}

TEST(Bundelterminal, VoortgangTekentHoogstensEenKeerPerInterval) {
    Bundelproef proef({1000000, 1000000}, true, std::chrono::hours(1));
    const std::string begin = Gelezen(proef.fouten);
    for (int i = 1; i <= 100; ++i) {
        proef.terminal.ZetDeel(0, i / 100.0);
    }
    EXPECT_EQ(Gelezen(proef.fouten), begin);
    // Finishing a file draws regardless, with what the files did meanwhile.
    proef.terminal.GeefVrij(1, "", "");
    EXPECT_EQ(proef.LaatsteRegel(),
              "1 van 2 bestanden [##############################] 100%  2,0 MB van 2,0 MB");
}

TEST(Bundelterminal, ZonderTerminalGeenRegel) {
    Bundelproef proef({1000000, 1000000}, false);
    proef.terminal.ZetDeel(0, 0.5);
    proef.terminal.GeefVrij(0, "", "fout\n");
    proef.terminal.Sluit();
    EXPECT_EQ(Gelezen(proef.fouten), "fout\n");
}

TEST(Bundelterminal, WerkersMeldenTegelijk) {
    constexpr std::size_t werkers = 4;
    Bundelproef proef(std::vector<std::uint64_t>(werkers, 123456789));
    std::vector<std::thread> draden;
    for (std::size_t w = 0; w < werkers; ++w) {
        draden.emplace_back([&, w] {
            for (int i = 1; i <= 1000; ++i) {
                proef.terminal.ZetDeel(w, i / 1000.0);
            }
            proef.terminal.GeefVrij(w, "", "");
        });
    }
    for (std::thread& draad : draden) {
        draad.join();
    }
    const std::vector<std::string> regels = Bundelregels(Gelezen(proef.fouten));
    ASSERT_FALSE(regels.empty());
    int vorige = 0;
    for (const std::string& regel : regels) {
        EXPECT_LT(regel.size(), 80u) << regel;
        EXPECT_GE(Procent(regel), vorige) << regel;
        vorige = Procent(regel);
    }
    EXPECT_EQ(regels.back().rfind("4 van 4 bestanden [", 0), 0u) << regels.back();
    EXPECT_EQ(Procent(regels.back()), 100);
}

// Keeps what a file's progress line passes on.
struct Opschrijver : console::Voortgangsmelder {
    void Meld(double deel) override { delen.push_back(deel); }
    std::vector<double> delen;
};

TEST(Voortgangsmelder, HoortElkeNieuwePositieAlsDeelVanHetBereik) {
    struct Geval {
        std::int32_t onder;
        std::int32_t boven;
        std::vector<std::int32_t> posities;
        std::vector<double> delen;
    };
    const Geval gevallen[] = {
        // A position told again is not passed on again.
        {0, 100, {0, 25, 25, 50, 100}, {0.25, 0.5, 1.0}},
        // Above the range counts as all of it, below it as none.
        {0, 100, {40, 150}, {0.4, 1.0}},
        {10, 20, {5, 15, 20}, {0.0, 0.5, 1.0}},
        // An empty range does not divide by nothing.
        {7, 7, {7, 8}, {0.0, 1.0}},
    };
    for (const bool zichtbaar : {false, true}) {
        for (const Geval& g : gevallen) {
            std::FILE* fouten = std::tmpfile();
            Opschrijver melder;
            console::Voortgangsregel regel(fouten, zichtbaar, &melder);
            regel.ZetBereik(g.onder, g.boven);
            regel.Open();
            for (const std::int32_t p : g.posities) {
                regel.ZetPositie(p);
            }
            regel.Sluit();
            std::fclose(fouten);
            EXPECT_EQ(melder.delen, g.delen) << g.onder << ".." << g.boven << " " << zichtbaar;
        }
    }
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
        const pid_t pid = test::StartZonderTerminal(
            map.Pad(), {"inpakken", "klein.xaf", "groot1.xaf", "groot2.xaf", "-j", "2"});
        const bool twee = test::WachtTot(pid, [&] {
            return test::TijdelijkeBestanden(map.Pad()).size() == 2 &&
                   test::Bestaat(map / "klein.pbl.xfc");
        });
        ASSERT_TRUE(twee) << "two workers never wrote at once";
        std::this_thread::sleep_for(300ms);
        kill(pid, signaal);
        EXPECT_EQ(test::Afloop(pid), 128 + signaal);
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
        EXPECT_FALSE(test::Bestaat(map / "groot1.pbl.xfc"));
        EXPECT_FALSE(test::Bestaat(map / "groot2.pbl.xfc"));
        // The finished file stays, whole.
        const pid_t controle =
            test::StartZonderTerminal(map.Pad(), {"controleer", "klein.pbl.xfc", "-q"});
        EXPECT_EQ(test::Afloop(controle), 0) << signaal;
    }
}

}  // namespace
}  // namespace zegelaar
