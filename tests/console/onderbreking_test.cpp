// The console program interrupted in the middle of its work, as a user or a script does it:
// Ctrl-C, a closed terminal, kill. It ends with 128 + the signal's number and leaves no
// temporary file, no final name with incomplete content, and an existing target unchanged.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "auditfilesoort.h"
#include "blok.h"
#include "inpakkop.h"
#include "programma.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Bytes;

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

int Beeindig(pid_t pid, int signaal) {
    kill(pid, signaal);
    return test::Afloop(pid);
}

// A packed file of `grootte` zero bytes, made directly with zlib's fastest level: quicker than
// packing, and the unpacker reads any level.
void MaakIngepaktVanNullen(const std::string& pad, std::uint64_t grootte) {
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, static_cast<long>(kopGrootte), SEEK_SET);
    z_stream s{};
    ASSERT_EQ(deflateInit(&s, 1), Z_OK);
    Bytes nullen(1 << 20, 0);
    Bytes uit(1 << 20);
    std::uint32_t adler = 1;
    for (std::uint64_t gedaan = 0; gedaan <= grootte;) {
        const std::uint64_t deel = std::min<std::uint64_t>(nullen.size(), grootte - gedaan);
        adler = static_cast<std::uint32_t>(adler32(adler, nullen.data(), static_cast<uInt>(deel)));
        s.next_in = nullen.data();
        s.avail_in = static_cast<uInt>(deel);
        const int einde = gedaan + deel == grootte ? Z_FINISH : Z_NO_FLUSH;
        do {
            s.next_out = uit.data();
            s.avail_out = static_cast<uInt>(uit.size());
            deflate(&s, einde);
            std::fwrite(uit.data(), 1, uit.size() - s.avail_out, f);
        } while (s.avail_out == 0);
        gedaan += deel;
        if (einde == Z_FINISH) {
            break;
        }
    }
    InpakKop kop;
    std::memcpy(kop.kenmerk.data(), XmlFinancieel.kenmerk.data(), kop.kenmerk.size());
    kop.versie = kopVersie;
    kop.bronGrootte = static_cast<std::int32_t>(static_cast<std::uint32_t>(grootte));
    kop.adler32 = adler;
    kop.totaalIn = static_cast<std::uint32_t>(s.total_in);
    kop.totaalUit = static_cast<std::uint32_t>(s.total_out);
    deflateEnd(&s);
    const Kopbytes k = CodeerKop(kop);
    std::fseek(f, 0, SEEK_SET);
    std::fwrite(k.data(), 1, k.size(), f);
    std::fclose(f);
}

TEST(Onderbreking, InpakkenEnUitpakkenLatenNietsHalfsAchter) {
    struct Geval {
        const char* wat;
        int signaal;
        std::vector<std::string> argumenten;
        std::string doel;
        bool bestaandDoel;
    };
    const Geval gevallen[] = {
        {"inpakken, Ctrl-C", SIGINT, {"inpakken", "groot.xaf"}, "groot.pbl.xfc", false},
        {"inpakken over een bestaand doel, kill",
         SIGTERM,
         {"inpakken", "groot.xaf", "--ja"},
         "groot.pbl.xfc",
         true},
        {"inpakken op twee draden, terminal dicht",
         SIGHUP,
         {"inpakken", "groot.xaf", "-j", "2"},
         "groot.pbl.xfc",
         false},
        {"inpakken, lezer van de pijp weg",
         SIGPIPE,
         {"inpakken", "groot.xaf"},
         "groot.pbl.xfc",
         false},
        {"uitpakken, kill", SIGTERM, {"uitpakken", "nul.pbl.xfc", "nul.xaf"}, "nul.xaf", false},
        {"uitpakken over een bestaand doel, Ctrl-C",
         SIGINT,
         {"uitpakken", "nul.pbl.xfc", "nul.xaf", "--ja"},
         "nul.xaf",
         true},
    };
    test::Werkmap map;
    {
        std::FILE* f = std::fopen((map / "groot.xaf").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    fs::resize_file(map / "groot.xaf", 4 * GiB + 3);  // sparse: no room taken
    MaakIngepaktVanNullen(map / "nul.pbl.xfc", GiB);
    const Bytes oud = test::Tekstgegevens(5000, 7);
    for (const Geval& g : gevallen) {
        fs::remove(map / g.doel);
        if (g.bestaandDoel) {
            test::Schrijf(map / g.doel, oud);
        }
        const pid_t pid = test::StartZonderTerminal(map.Pad(), g.argumenten);
        ASSERT_TRUE(
            test::WachtTot(pid, [&] { return !test::TijdelijkeBestanden(map.Pad()).empty(); }))
            << g.wat << ": the program ended before it began to write";
        // Into the work: the sources take far longer than this to pack or unpack, and the
        // status below shows that the program was still busy.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(Beeindig(pid, g.signaal), 128 + g.signaal) << g.wat;
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{}) << g.wat;
        if (g.bestaandDoel) {
            EXPECT_EQ(test::Lees(map / g.doel), oud) << g.wat;
        } else {
            EXPECT_FALSE(test::Bestaat(map / g.doel)) << g.wat;
        }
    }
}

// Cutting is quick per piece, so the signal comes at whatever moment the first piece is seen:
// every piece that then stands under its name must be a whole slice of the packed file.
TEST(Onderbreking, KnippenLaatAlleenHeleStukkenAchter) {
    test::Werkmap map;
    const Bytes audit = test::Ruis(40 * blokGrootte, 11);
    test::Schrijf(map / "boek.xaf", audit);
    const pid_t pid = test::StartZonderTerminal(map.Pad(), {"inpakken", "boek.xaf", "--ja"});
    const bool gezien = test::WachtTot(pid, [&] {
        return test::Bestaat(map / "boek.pbl.xfc") &&
               (test::Bestaat(map / "boek.pbl.xf0") ||
                !test::TijdelijkeBestanden(map.Pad()).empty());
    });
    const int status = Beeindig(pid, SIGINT);
    if (gezien) {
        EXPECT_TRUE(status == 128 + SIGINT || status == 0) << status;
    }
    EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
    const Bytes ingepakt = test::Lees(map / "boek.pbl.xfc");
    ASSERT_GT(ingepakt.size(), 30 * blokGrootte);
    for (std::size_t n = 0;; ++n) {
        const std::string stuk = map / ("boek.pbl.xf" + std::to_string(n));
        if (!test::Bestaat(stuk)) {
            EXPECT_FALSE(test::Bestaat(map / ("boek.pbl.xf" + std::to_string(n + 1)))) << n;
            break;
        }
        const Bytes b = test::Lees(stuk);
        const std::size_t begin = n * blokGrootte;
        ASSERT_EQ(b.size(), std::min(blokGrootte, ingepakt.size() - begin)) << n;
        EXPECT_TRUE(std::equal(b.begin(), b.end(), ingepakt.begin() + begin)) << n;
    }
}

}  // namespace
}  // namespace zegelaar
