// Checking packed files without unpacking them: intact files of every form, and each way a
// file can differ from what the packer wrote.
#include "controleren.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>

#include "auditfilesoort.h"
#include "blok.h"
#include "inhoudscontroleren.h"
#include "inpakken.h"
#include "pakhulp.h"
#include "scriptdialoog.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// The reference checksum is computed apart from the checker, with zlib's adler32 seeded by its own
// start value and run over the whole buffer in one call. The size is cast to uInt, so test buffers
// must stay below that range.
std::uint32_t Adler(const Bytes& data) {
    return static_cast<std::uint32_t>(
        adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));
}

// An unsplit file counts as one piece, even when the input is empty. The cut case of three blocks
// is expected to check out as four pieces from its first piece.
TEST(Controleren, HeleBestandenInElkeVorm) {
    struct Geval {
        const char* wat;
        std::size_t grootte;
        bool voorVerzending;
        bool knippen;
        const char* controleer;
        std::uint32_t stukken;
    };
    const Geval gevallen[] = {
        {"leeg", 0, false, false, "boek.pbl.xfc", 1},
        {"klein", 5000, false, false, "boek.pbl.xfc", 1},
        {"voor verzending", 5000, true, false, "boek.xfc", 1},
        {"stukken", 3 * blokGrootte, false, true, "boek.pbl.xf0", 4},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const Bytes data = g.knippen ? test::Ruis(g.grootte) : test::Tekstgegevens(g.grootte);
        const std::string ingepakt = test::PakIn(map, data, g.voorVerzending, g.knippen);
        const Controleverslag verslag = ControleerIngepakt(map / g.controleer);
        EXPECT_TRUE(verslag.Heel())
            << g.wat << ": " << (verslag.fouten.empty() ? "" : verslag.fouten[0]);
        EXPECT_EQ(verslag.uitgepakt, data.size()) << g.wat;
        EXPECT_EQ(verslag.adler, Adler(data)) << g.wat;
        // The packed byte count the check reports must equal the total that the header itself
        // promises.
        EXPECT_EQ(verslag.ingepakt, verslag.kop.totaalUit) << g.wat;
        EXPECT_EQ(verslag.stukken, g.stukken) << g.wat;
        EXPECT_EQ(verslag.kop.voorVerzending, g.voorVerzending ? 1 : 0) << g.wat;
    }
}

// Each kind of damage must give exactly one error, starting with the sentence given. The byte
// offsets touch the header fields named in each case: vulbytes at 48, adler32 at 52 and totaalIn
// at 60. Cutting the file to 40 bytes leaves it shorter than the header.
TEST(Controleren, ElkeAfwijkingWordtBenoemd) {
    struct Geval {
        const char* wat;
        std::function<void(Bytes&)> wijzig;
        const char* begin;  // start of the one sentence expected
    };
    const Geval gevallen[] = {
        // Depending on where it lands, a flipped byte breaks the stream or only its checksum.
        {"byte in de stroom", [](Bytes& b) { b[b.size() / 2] ^= 0x10; }, ""},
        {"afgekapt", [](Bytes& b) { b.resize(b.size() - 30); },
         "De zlib-stroom houdt op voordat hij af is"},
        {"controlegetal", [](Bytes& b) { b[b.size() - 1] ^= 1; }, "Het controlegetal aan het eind"},
        {"totaalIn in de kop", [](Bytes& b) { b[60] ^= 1; }, "De kop noemt"},
        {"adler32 in de kop", [](Bytes& b) { b[52] ^= 1; }, "Het controlegetal in de kop"},
        {"aanhangsel", [](Bytes& b) { b.push_back(0); }, "Na het einde van de zlib-stroom"},
        {"vulbytes", [](Bytes& b) { b[48] = 3; }, "De kop noemt 3 vulbytes"},
        {"korter dan de kop", [](Bytes& b) { b.resize(40); }, "Het bestand is korter dan de kop"},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string ingepakt = test::PakIn(map, test::Tekstgegevens(200000), false, false);
        Bytes b = test::Lees(ingepakt);
        g.wijzig(b);
        test::Schrijf(ingepakt, b);
        const Controleverslag verslag = ControleerIngepakt(ingepakt);
        ASSERT_EQ(verslag.fouten.size(), 1u) << g.wat;
        // rfind(begin, 0) == 0 tests for a prefix. The empty begin always passes, so the
        // flipped-byte case checks only that one error is reported.
        EXPECT_EQ(verslag.fouten[0].rfind(g.begin, 0), 0u) << g.wat << ": " << verslag.fouten[0];
    }
}

// A missing middle piece must be named as missing, not reported as a damaged stream.
TEST(Controleren, OntbrekendOfOnleesbaarStuk) {
    test::Werkmap map;
    test::PakIn(map, test::Ruis(4 * blokGrootte), false, true);
    std::filesystem::remove(map / "boek.pbl.xf2");
    Controleverslag verslag = ControleerIngepakt(map / "boek.pbl.xf0");
    ASSERT_EQ(verslag.fouten.size(), 1u);
    EXPECT_NE(verslag.fouten[0].find("ontbreekt een stuk"), std::string::npos);

    // A directory standing where piece 2 should be exists but cannot be opened, which gives a
    // different sentence that names the piece's path.
    std::filesystem::create_directory(map / "boek.pbl.xf2");
    verslag = ControleerIngepakt(map / "boek.pbl.xf0");
    EXPECT_EQ(verslag.fouten, std::vector<std::string>{"Diskettebestand\n" + map / "boek.pbl.xf2" +
                                                       "\nkan niet geopend worden."});
    EXPECT_FALSE(ControleerIngepakt(map / "niet.pbl.xfc").Heel());
}

// The check shows its step in the window it is given, with the bytes the header promises as
// the total, and closes it again without waiting for "Sluiten"; a damaged file stops short.
TEST(Controleren, ToontZijnStapInHetVoortgangsvenster) {
    struct Geval {
        const char* wat;
        bool knippen;
        bool inhoud;    // through the content check, whose stream is read on a second thread
        bool afkappen;  // the last piece or the file loses its last kilobyte
        const char* controleer;
    };
    const Geval gevallen[] = {
        {"heel bestand", false, false, false, "boek.pbl.xfc"},
        {"stukken", true, false, false, "boek.pbl.xf0"},
        {"met inhoud", true, true, false, "boek.pbl.xf0"},
        {"afgekapt stuk", true, false, true, "boek.pbl.xf0"},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string ingepakt =
            test::PakIn(map, test::Ruis(3 * blokGrootte), false, g.knippen);
        // What lies on disk is what the header promises, until a piece is cut short.
        std::vector<std::string> bestanden = {ingepakt};
        if (g.knippen) {
            bestanden.clear();
            for (std::uint32_t n = 0;
                 std::filesystem::exists(map / ("boek.pbl.xf" + std::to_string(n))); ++n) {
                bestanden.push_back(map / ("boek.pbl.xf" + std::to_string(n)));
            }
        }
        // The promise is summed from the sizes on disk before any piece is cut short. This is the
        // total the header announces, and the window's work entry must carry it even when less can
        // be read.
        std::uint64_t beloofd = 0;
        for (const std::string& b : bestanden) {
            beloofd += std::filesystem::file_size(b);
        }
        if (g.afkappen) {
            Bytes b = test::Lees(bestanden.back());
            b.resize(b.size() - 1024);
            test::Schrijf(bestanden.back(), b);
        }
        test::Scriptdialoog dialoog;
        const Controleverslag verslag =
            g.inhoud ? ControleerIngepaktMetInhoud(map / g.controleer, &dialoog).stroom
                     : ControleerIngepakt(map / g.controleer, &dialoog);
        EXPECT_EQ(verslag.Heel(), !g.afkappen) << g.wat;
        EXPECT_EQ(dialoog.werk,
                  (std::vector<test::Scriptdialoog::Werk>{{Voortgangsstap::controleren, beloofd}}))
            << g.wat;
        // The window must be opened, given the range 0 to 100, titled and set to "Bezig..." in
        // this order before any position is shown.
        const std::vector<std::string> verwacht = {
            "Open", "ZetBereik(0,100)", "SetWindowText(Controleren)", "ZetStatus(Bezig...)"};
        std::vector<std::string> gesprek = dialoog.Gesprek();
        ASSERT_GE(gesprek.size(), verwacht.size()) << g.wat;
        EXPECT_EQ(std::vector<std::string>(gesprek.begin(), gesprek.begin() + 4), verwacht)
            << g.wat;
        EXPECT_EQ(gesprek.back(), "Sluit") << g.wat;
        // It never activates "Sluiten" and ends with Sluit, so the window closes on its own and
        // none is left open.
        EXPECT_EQ(std::count(gesprek.begin(), gesprek.end(), "ActiveerSluiten"), 0) << g.wat;
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
        ASSERT_FALSE(dialoog.posities.empty()) << g.wat;
        // Positions may only go forward. A cut file must stop below 100, while a whole one must
        // reach exactly 100.
        EXPECT_TRUE(std::is_sorted(dialoog.posities.begin(), dialoog.posities.end())) << g.wat;
        if (g.afkappen) {
            EXPECT_LT(dialoog.posities.back(), 100) << g.wat;
        } else {
            EXPECT_EQ(dialoog.posities.back(), 100) << g.wat;
        }
    }
}

}  // namespace
}  // namespace zegelaar
