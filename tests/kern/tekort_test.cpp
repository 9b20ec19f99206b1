// Measuring packed files and piece sets on disk against what their header promises.
#include "tekort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "blok.h"
#include "pakhulp.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// Shortens the file at `pad` by its last `bytes` bytes by reading it whole, resizing and writing
// it back; the file must hold at least `bytes` bytes.
void Kap(const std::string& pad, std::size_t bytes) {
    Bytes b = test::Lees(pad);
    b.resize(b.size() - bytes);
    test::Schrijf(pad, b);
}

// Each case packs the same noise, either as one file or cut into pieces, damages the result, and
// checks that ZoekTekort reports the right kind of shortfall and the right file or piece.
TEST(Tekort, BenoemtHetAfgekapteBestandOfHetOntbrekendeStuk) {
    struct Geval {
        const char* wat;
        bool knippen;
        std::function<void(const test::Werkmap&)> beschadig;
        const char* kies;  // the file the user names
        Tekort::Soort soort;
        const char* ontbrekend;  // the piece named missing
        std::uint32_t stukken;   // the pieces before it
        std::uint64_t kwijt;     // bytes cut from the file
    };
    // Builds a damage step that deletes one named piece of the set from the work folder.
    const auto weg = [](const char* stuk) {
        return [stuk](const test::Werkmap& map) { std::filesystem::remove(map / stuk); };
    };
    const Geval gevallen[] = {
        {"heel bestand", false, [](const test::Werkmap&) {}, "boek.pbl.xfc", Tekort::Soort::geen,
         "", 0, 0},
        {"afgekapt bestand", false, [](const test::Werkmap& m) { Kap(m / "boek.pbl.xfc", 1000); },
         "boek.pbl.xfc", Tekort::Soort::afgekapt, "", 0, 1000},
        {"hele reeks", true, [](const test::Werkmap&) {}, "boek.pbl.xf0", Tekort::Soort::geen, "",
         0, 0},
        {"tweede stuk weg", true, weg("boek.pbl.xf1"), "boek.pbl.xf0", Tekort::Soort::stukOntbreekt,
         "boek.pbl.xf1", 1, 0},
        {"laatste stuk weg", true, weg("boek.pbl.xf3"), "boek.pbl.xf0",
         Tekort::Soort::stukOntbreekt, "boek.pbl.xf3", 3, 0},
        // A shorter piece ends the set; the stream's own check tells what is wrong with it.
        {"middelste stuk korter", true, [](const test::Werkmap& m) { Kap(m / "boek.pbl.xf1", 1); },
         "boek.pbl.xf0", Tekort::Soort::geen, "", 0, 0},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string ingepakt =
            test::PakIn(map, test::Ruis(4 * blokGrootte + 5), false, g.knippen);
        // For a set this is piece xf0, so the header always comes from the first bytes of the file
        // the user names.
        const Bytes eerste = test::Lees(map / g.kies);
        ASSERT_GE(eerste.size(), kopGrootte) << g.wat;
        const InpakKop kop = DecodeerKop(eerste.data());
        // The size the header promises: header, padding bytes and the packed stream. Every case
        // expects ZoekTekort to report exactly this, damaged or not.
        const std::uint64_t beloofd = kopGrootte + kop.aantalVulbytes + kop.totaalUit;
        // Only a single packed file has a whole size to compare against; for sets it stays 0 and
        // is never checked.
        const std::uint64_t heel = g.knippen ? 0 : std::filesystem::file_size(ingepakt);
        // Damage comes after the header and the sizes are taken, so the expected numbers describe
        // the undamaged output.
        g.beschadig(map);

        const Tekort tekort = ZoekTekort(map / g.kies, kop);
        EXPECT_EQ(tekort.soort, g.soort) << g.wat;
        EXPECT_EQ(tekort.beloofd, beloofd) << g.wat;
        // A truncated file must have promised its full original size, and what is present is that
        // size less the cut: for example, the original size minus 1000.
        if (g.soort == Tekort::Soort::afgekapt) {
            EXPECT_EQ(tekort.beloofd, heel) << g.wat;
            EXPECT_EQ(tekort.aanwezig, heel - g.kwijt) << g.wat;
        }
        // The missing piece is named by its full path in the work folder. `stukken` counts the
        // pieces found before it, so removing xf1 gives 1.
        if (g.soort == Tekort::Soort::stukOntbreekt) {
            EXPECT_EQ(tekort.ontbrekendStuk, map / g.ontbrekend) << g.wat;
            EXPECT_EQ(tekort.stukken, g.stukken) << g.wat;
        }
    }
}

}  // namespace
}  // namespace zegelaar
