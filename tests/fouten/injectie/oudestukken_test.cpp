// Packing and cutting over the three pieces of an earlier, larger cut, while each look at a
// file and each delete fails in turn: a run that ends well leaves no old piece beside the new
// set of two, and an old piece that stays is named, with exit 16.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "draai.h"

namespace zegelaar::test::injectie {
namespace {

namespace fs = std::filesystem;

std::size_t Index(std::string_view soort) {
    for (std::size_t a = 0; a < aantalAanroepen; ++a) {
        if (aanroepNamen[a] == soort) {
            return a;
        }
    }
    return aantalAanroepen;
}

TEST(OudeStukken, EenStukDatBlijftWordtGemeld) {
    Werkmap hulp;
    const std::string hulpmap = fs::canonical(hulp.Pad()).string();
    const std::string werk = hulpmap + "/werk";
    std::map<std::string, Bytes> begin{{"boek.xaf", Ruis(1'401'000)}};
    for (const char* stuk : {"boek.pbl.xf0", "boek.pbl.xf1", "boek.pbl.xf2"}) {
        begin[stuk] = Tekstgegevens(5000, 7);
    }
    const std::vector<std::string> argumenten{"inpakken", "boek.xaf", "--ja"};
    const std::string bibliotheek = ZEGELAAR_INJECTIE_BIBLIOTHEEK;
    Vul(werk, begin);
    const Uitslag schoon = Draai(bibliotheek, hulpmap, werk, argumenten, {}, 120);
    ASSERT_EQ(schoon.code, 0) << schoon.fouten;
    ASSERT_FALSE(fs::exists(werk + "/boek.pbl.xf2"));

    std::uint64_t gemeld = 0;
    for (const char* soort : {"open", "fdopen", "fcntl", "status", "verwijder"}) {
        const std::size_t a = Index(soort);
        ASSERT_LT(a, aantalAanroepen) << soort;
        for (std::uint64_t n = 1; n <= schoon.telling.aantal[a]; ++n) {
            Vul(werk, begin);
            const Uitslag u = Draai(bibliotheek, hulpmap, werk, argumenten, {soort, n, EIO}, 20);
            ASSERT_TRUE(u.beeindigd) << soort << " #" << n;
            const bool oudBlijft = fs::exists(werk + "/boek.pbl.xf2");
            EXPECT_FALSE(u.code == 0 && oudBlijft) << soort << " #" << n;
            if (u.code == 16 && oudBlijft &&
                u.fouten.find("Het oude diskettebestand") != std::string::npos &&
                u.fouten.find("boek.pbl.xf2") != std::string::npos) {
                ++gemeld;
            }
        }
    }
    // Both a failed look and a failed delete of the old third piece leave it, said so.
    EXPECT_GE(gemeld, 2u);
}

}  // namespace
}  // namespace zegelaar::test::injectie
