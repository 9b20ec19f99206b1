// What the actions report after their engine ran: the file written, its size and the pieces
// cut, so that a front end need not look at captions or the disk to say what happened.
#include <gtest/gtest.h>

#include <filesystem>

#include "blok.h"
#include "inpakactie.h"
#include "scriptdialoog.h"
#include "uitpakactie.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

TEST(Actieverslag, InpakkenNoemtBestandGrootteEnStukken) {
    struct Geval {
        std::size_t grootte;
        bool knippen;
        std::uint32_t stukken;
    };
    const Geval gevallen[] = {
        {3000, true, 0},  // too small to be offered the cut
        {2 * blokGrootte + 5, false, 0},
        {2 * blokGrootte + 5, true, 3},
        {blokGrootte + 5, true, 2},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", test::Ruis(g.grootte));
        std::string doel = map / "uit.pbl.xfc";
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {g.knippen};
        const Actieuitkomst uitkomst = Inpakken(dialoog, map / "boek.xaf", doel, false);
        ASSERT_EQ(uitkomst.resultaat, 0) << g.grootte;
        EXPECT_EQ(uitkomst.geschreven, doel) << g.grootte;
        EXPECT_EQ(uitkomst.grootte, std::filesystem::file_size(doel)) << g.grootte;
        EXPECT_EQ(uitkomst.stukken, g.stukken) << g.grootte << " " << g.knippen;
        EXPECT_EQ(uitkomst.bronGrootte, g.grootte) << g.grootte;
        EXPECT_EQ(test::Bestaat(map / ("uit.pbl.xf" + std::to_string(g.stukken))), false);
    }
}

TEST(Actieverslag, UitpakkenNoemtHetAuditbestand) {
    test::Werkmap map;
    const Bytes bron = test::Tekstgegevens(50000);
    test::Schrijf(map / "boek.xaf", bron);
    std::string ingepakt = map / "boek.pbl.xfc";
    test::Scriptdialoog pak;
    ASSERT_EQ(Inpakken(pak, map / "boek.xaf", ingepakt, false).resultaat, 0);
    std::string doel = map / "terug.xaf";
    test::Scriptdialoog uit;
    const Actieuitkomst uitkomst = Uitpakken(uit, ingepakt, doel);
    EXPECT_EQ(uitkomst.resultaat, 0);
    EXPECT_EQ(uitkomst.geschreven, doel);
    EXPECT_EQ(uitkomst.grootte, bron.size());
    EXPECT_EQ(uitkomst.stukken, 0u);
}

// The sizes reported are those the engine counted, not a measurement afterwards that can fail:
// here the written file is moved away as soon as it is whole, where looking at it again would
// find nothing.
TEST(Actieverslag, GroottesGeteldNietAchterafGemeten) {
    struct Geval {
        const char* wat;
        bool uitpakken;
        unsigned draden;
        bool voorVerzending;
        bool stukken;
    };
    const Geval gevallen[] = {
        {"inpakken", false, 1, false, false},
        {"inpakken met twee draden", false, 2, false, false},
        {"inpakken voor verzending", false, 1, true, false},
        {"uitpakken", true, 1, false, false},
        {"uitpakken van stukken", true, 1, false, true},
    };
    const Bytes bron = test::Ruis(blokGrootte + 5000);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", bron);
        std::string doel = map / (g.uitpakken ? "terug.xaf" : "uit.pbl.xfc");
        const std::string weg = map / "weg";
        const auto verplaatsDoel = [&] {
            if (test::Bestaat(doel)) {
                std::filesystem::rename(doel, weg);
            }
        };
        Actieuitkomst uitkomst;
        if (g.uitpakken) {
            std::string ingepakt = map / "boek.pbl.xfc";
            test::Scriptdialoog pak;
            pak.antwoorden = {g.stukken};
            ASSERT_EQ(Inpakken(pak, map / "boek.xaf", ingepakt, false).resultaat, 0) << g.wat;
            test::Scriptdialoog uit;
            // The last position, 100, is shown once the audit file has its name.
            uit.bijPositie = [&](std::int32_t positie) {
                if (positie == 100) {
                    verplaatsDoel();
                }
            };
            uitkomst = Uitpakken(uit, map / (g.stukken ? "boek.pbl.xf0" : "boek.pbl.xfc"), doel);
        } else {
            // The question whether to cut comes once the packed file has its name.
            test::Scriptdialoog pak;
            pak.bijVraag = verplaatsDoel;
            uitkomst = Inpakken(pak, map / "boek.xaf", doel, g.voorVerzending, g.draden);
        }
        ASSERT_EQ(uitkomst.resultaat, 0) << g.wat;
        ASSERT_TRUE(test::Bestaat(weg)) << g.wat;
        EXPECT_EQ(uitkomst.geschreven, doel) << g.wat;
        EXPECT_EQ(uitkomst.grootte, std::filesystem::file_size(weg)) << g.wat;
        EXPECT_EQ(uitkomst.bronGrootte, g.uitpakken ? 0u : bron.size()) << g.wat;
    }
}

TEST(Actieverslag, NietsGeschrevenBijWeigeringOfFout) {
    test::Werkmap map;
    test::Schrijf(map / "kapot.pbl.xfc", Bytes(200, 'x'));
    test::Schrijf(map / "boek.xaf", test::Tekstgegevens(3000));
    test::Schrijf(map / "boek.pbl.xfc", {1});
    std::string doel = map / "kapot.xaf";
    test::Scriptdialoog geweigerd;
    const Actieuitkomst kop = Uitpakken(geweigerd, map / "kapot.pbl.xfc", doel);
    EXPECT_EQ(kop.resultaat, 999);
    std::string bestaand = map / "boek.pbl.xfc";
    test::Scriptdialoog nee;
    nee.antwoorden = {false};
    const Actieuitkomst nietVervangen = Inpakken(nee, map / "boek.xaf", bestaand, false);
    EXPECT_EQ(nietVervangen.afloop, Afloop::nietVervangen);
    for (const Actieuitkomst& u : {kop, nietVervangen}) {
        EXPECT_EQ(u.geschreven, "");
        EXPECT_EQ(u.grootte, 0u);
        EXPECT_EQ(u.stukken, 0u);
        EXPECT_EQ(u.bronGrootte, 0u);
    }
}

}  // namespace
}  // namespace zegelaar
