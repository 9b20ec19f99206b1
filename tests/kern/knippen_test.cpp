// Cutting a packed file into diskette pieces.
#include "knippen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "auditfilesoort.h"
#include "blok.h"
#include "scriptdialoog.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// Joins the pieces boek.pbl.xf0 up to the one before `aantal` in number order, so the result can
// be compared with the packed file.
Bytes Samengevoegd(const test::Werkmap& map, std::uint32_t aantal) {
    Bytes alles;
    for (std::uint32_t n = 0; n < aantal; ++n) {
        const Bytes stuk = test::Lees(map / ("boek.pbl.xf" + std::to_string(n)));
        alles.insert(alles.end(), stuk.begin(), stuk.end());
    }
    return alles;
}

TEST(Knippen, StukkenVanEenBlokDieSamenHetBestandZijn) {
    struct Geval {
        std::size_t grootte;
        std::uint32_t stukken;
    };
    // The number of pieces is the size divided by blokGrootte, rounded up: one byte past a block
    // gives 2 pieces, five bytes past 11 blocks give 12.
    const Geval gevallen[] = {{blokGrootte + 1, 2}, {11 * blokGrootte + 5, 12}};
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const Bytes ingepakt = test::Ruis(g.grootte, 2);
        test::Schrijf(map / "boek.pbl.xfc", ingepakt);
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {true};
        EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.pbl.xfc", ".xf%d"), 0) << g.grootte;
        // Every piece but the last holds exactly one block.
        for (std::uint32_t n = 0; n + 1 < g.stukken; ++n) {
            EXPECT_EQ(std::filesystem::file_size(map / ("boek.pbl.xf" + std::to_string(n))),
                      blokGrootte);
        }
        // No piece exists past the last expected number.
        EXPECT_FALSE(test::Bestaat(map / ("boek.pbl.xf" + std::to_string(g.stukken))));
        // Numbers are written without leading zeros, as "%d" in the pattern asks.
        EXPECT_FALSE(test::Bestaat(map / "boek.pbl.xf01"));
        EXPECT_EQ(Samengevoegd(map, g.stukken), ingepakt) << g.grootte;
        // Cutting copies the packed file and leaves it whole.
        EXPECT_EQ(test::Lees(map / "boek.pbl.xfc"), ingepakt);
        EXPECT_EQ(dialoog.wachtDiepte, 0);
        EXPECT_EQ(dialoog.openVensters, 0);
    }
}

TEST(Knippen, NietGevraagdOfNeeGeeftGeenStukken) {
    struct Geval {
        const char* wat;
        std::size_t grootte;
        bool ja;
        std::size_t vragen;
    };
    // Exactly one block is not larger than a piece, so nothing is asked and the record stays
    // empty; one byte more brings the one question, answered no here.
    const Geval gevallen[] = {
        {"precies een blok", blokGrootte, true, 0},
        {"nee", blokGrootte + 1, false, 1},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.pbl.xfc", test::Ruis(g.grootte));
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {g.ja};
        EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.pbl.xfc", ".xf%d"), 0) << g.wat;
        EXPECT_EQ(dialoog.verslag.size(), g.vragen) << g.wat;
        EXPECT_FALSE(test::Bestaat(map / "boek.pbl.xf0")) << g.wat;
    }
}

// A packed file that can't be opened or measured is reported: the cut is never skipped in
// silence.
TEST(Knippen, IngepaktBestandDatNietOpentIsEenFout) {
    test::Werkmap map;
    std::filesystem::create_directory(map / "map.xfc");
    // A path that does not exist and a folder both give result 17 and one message that names the
    // path.
    for (const std::string& pad : {std::string("/niet/hier.xfc"), map / "map.xfc"}) {
        test::Scriptdialoog dialoog;
        EXPECT_EQ(KnippenInStukken(dialoog, pad, ".xf%d"), 17) << pad;
        EXPECT_EQ(dialoog.Meldingen(),
                  std::vector<std::string>{"Het ingepakte bestand\n" + pad +
                                           "\nkan niet verder gelezen worden."})
            << pad;
    }
}

// The pieces of an earlier, larger cut never stand beside a new packed file as a set: those
// that directly follow the new pieces go, and all of them when nothing is cut. A gap ends the
// earlier set, and what is not a plain file stays.
TEST(Knippen, OudeReeksVerdwijntAchterDeNieuweStukken) {
    struct Geval {
        const char* wat;
        std::size_t grootte;
        bool ja;
        std::vector<const char*> blijven;  // old pieces that are still there afterwards
    };
    // Old pieces xf0 to xf3 and xf5 are present, with a folder at xf6. If nothing is cut, xf0 to
    // xf3 go and xf5 stays past the gap at xf4; with two new pieces, xf0 and xf1 are rewritten and
    // xf2 and xf3 go.
    const Geval gevallen[] = {
        {"te klein om te knippen", blokGrootte, true, {"xf5"}},
        {"nee", 2 * blokGrootte, false, {"xf5"}},
        {"twee nieuwe stukken", blokGrootte + 1, true, {"xf0", "xf1", "xf5"}},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.pbl.xfc", test::Ruis(g.grootte, 3));
        for (const char* n : {"xf0", "xf1", "xf2", "xf3", "xf5"}) {
            test::Schrijf(map / (std::string("boek.pbl.") + n), {7, 7});
        }
        std::filesystem::create_directory(map / "boek.pbl.xf6");
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {g.ja};
        EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.pbl.xfc", ".xf%d"), 0) << g.wat;
        std::vector<std::string> over;
        for (const char* n : {"xf0", "xf1", "xf2", "xf3", "xf4", "xf5"}) {
            if (test::Bestaat(map / (std::string("boek.pbl.") + n))) {
                over.push_back(n);
            }
        }
        EXPECT_EQ(over, std::vector<std::string>(g.blijven.begin(), g.blijven.end())) << g.wat;
        // A folder with a piece's name is never removed.
        EXPECT_TRUE(std::filesystem::is_directory(map / "boek.pbl.xf6")) << g.wat;
    }
}

// A packed file that shrinks after it was measured gives no short piece under a piece's name.
TEST(Knippen, KorteLeesLaatGeenHalfStukAchter) {
    test::Werkmap map;
    const std::string pad = map / "boek.pbl.xfc";
    test::Schrijf(pad, test::Ruis(3 * blokGrootte, 4));
    test::Scriptdialoog dialoog;
    dialoog.antwoorden = {true};
    // bijVraag runs while the question is asked, after the size was taken, and shrinks the file
    // from three blocks to one and a half.
    dialoog.bijVraag = [&] { std::filesystem::resize_file(pad, blokGrootte + blokGrootte / 2); };
    // The first piece still gets a full block, the short read stops the cut with result 17, and no
    // half piece is left as xf1.
    EXPECT_EQ(KnippenInStukken(dialoog, pad, ".xf%d"), 17);
    EXPECT_EQ(std::filesystem::file_size(map / "boek.pbl.xf0"), blokGrootte);
    EXPECT_FALSE(test::Bestaat(map / "boek.pbl.xf1"));
    EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{"Het ingepakte bestand\n" + pad +
                                                            "\nkan niet verder gelezen worden."});
    // No file whose name contains "tijdelijk" is left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(map.Pad())) {
        EXPECT_EQ(e.path().string().find("tijdelijk"), std::string::npos) << e.path();
    }
}

TEST(Knippen, OudeStukkenMetDezelfdeNaamWordenVervangenHogereBlijven) {
    test::Werkmap map;
    // Ten bytes past one block give two new pieces; the old xf0 is two and a half blocks long, so
    // joining equal to the packed file shows it was cut back, not just written over.
    const Bytes ingepakt = test::Ruis(blokGrootte + 10, 6);
    test::Schrijf(map / "boek.pbl.xfc", ingepakt);
    test::Schrijf(map / "boek.pbl.xf0", test::Ruis(5 * blokGrootte / 2, 7));
    test::Schrijf(map / "boek.pbl.xf7", {4, 5, 6});
    test::Scriptdialoog dialoog;
    dialoog.antwoorden = {true};
    EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.pbl.xfc", ".xf%d"), 0);
    EXPECT_EQ(Samengevoegd(map, 2), ingepakt);
    // xf7 does not directly follow the new pieces, so it stays as it was.
    EXPECT_EQ(test::Lees(map / "boek.pbl.xf7"), (Bytes{4, 5, 6}));
}

TEST(Knippen, StukDatNietGemaaktKanWordenBreektAf) {
    test::Werkmap map;
    test::Schrijf(map / "boek.pbl.xfc", test::Ruis(3 * blokGrootte, 8));
    // A folder where piece 1 must go makes that piece impossible to create.
    std::filesystem::create_directory(map / "boek.pbl.xf1");
    test::Scriptdialoog dialoog;
    dialoog.antwoorden = {true};
    // Result 16 names the piece that could not be made; the full first piece stays, no later piece
    // is made, and windows and cursor are balanced.
    EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.pbl.xfc", ".xf%d"), 16);
    EXPECT_EQ(dialoog.Meldingen(),
              std::vector<std::string>{"Diskettebestand\n" + map / "boek.pbl.xf1" +
                                       "\nkan niet gemaakt worden."});
    EXPECT_EQ(std::filesystem::file_size(map / "boek.pbl.xf0"), blokGrootte);
    EXPECT_FALSE(test::Bestaat(map / "boek.pbl.xf2"));
    EXPECT_EQ(dialoog.wachtDiepte, 0);
    EXPECT_EQ(dialoog.openVensters, 0);
}

TEST(Knippen, EenStukMetDeNaamVanHetIngepakteBestandWordtNietGewist) {
    test::Werkmap map;
    const Bytes ingepakt = test::Ruis(2 * blokGrootte, 10);
    // The pattern turns "boek.xf0" into its own name for the first piece.
    test::Schrijf(map / "boek.xf0", ingepakt);
    test::Scriptdialoog dialoog;
    dialoog.antwoorden = {true};
    // Cutting refuses with result 16 rather than write over or remove its own input, whose bytes
    // stay the same.
    EXPECT_EQ(KnippenInStukken(dialoog, map / "boek.xf0", ".xf%d"), 16);
    EXPECT_EQ(test::Lees(map / "boek.xf0"), ingepakt);
}

}  // namespace
}  // namespace zegelaar
