// Sources that change or fail under the engines: an audit file that changes while it is
// packed, and diskette pieces that exist but cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "auditfilesoort.h"
#include "blok.h"
#include "inpakken.h"
#include "scriptdialoog.h"
#include "uitpakactie.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

int Pak(test::Scriptdialoog& dialoog, const std::string& bron, const std::string& doel) {
    return InpakkenBestand(dialoog, bron, doel, false, XmlFinancieel.kenmerk,
                           XmlFinancieel.stukPatroon);
}

// A source that changes while it is packed would give a packed file of contents that never
// stood on disk as one file: the pack fails, says why, and leaves no packed file (an older one
// stays). The change comes once the first block has been read.
TEST(VeranderendeBron, IsEenFoutZonderIngepaktBestand) {
    const std::size_t grootte = 4000000;
    struct Geval {
        const char* wat;
        std::function<void(const std::string&)> verander;
    };
    const Geval gevallen[] = {
        {"krimpt tot 1.500.000", [](const std::string& p) { fs::resize_file(p, 1500000); }},
        {"krimpt tot een blok", [](const std::string& p) { fs::resize_file(p, blokGrootte); }},
        {"krimpt tot niets", [](const std::string& p) { fs::resize_file(p, 0); }},
        {"groeit", [](const std::string& p) { fs::resize_file(p, grootte + 10); }},
        // Same size, other contents: a new file renamed over the old name.
        {"vervangen",
         [](const std::string& p) {
             test::Schrijf(p + ".nieuw", test::Tekstgegevens(grootte, 4));
             fs::rename(p + ".nieuw", p);
         }},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", test::Tekstgegevens(grootte, 3));
        const Bytes oud = test::Ruis(1000);
        test::Schrijf(map / "oud.pbl.xfc", oud);
        test::Scriptdialoog dialoog;
        bool veranderd = false;
        dialoog.bijPositie = [&](std::int32_t) {
            if (!veranderd) {
                g.verander(map / "boek.xaf");
                veranderd = true;
            }
        };
        EXPECT_EQ(Pak(dialoog, map / "boek.xaf", map / "boek.pbl.xfc"), inpakBronVeranderd)
            << g.wat;
        ASSERT_TRUE(veranderd);
        EXPECT_EQ(
            dialoog.Meldingen(),
            std::vector<std::string>{
                "Het bronbestand is veranderd terwijl het werd ingepakt.\nPak het opnieuw in."})
            << g.wat;
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
        EXPECT_FALSE(test::Bestaat(map / "boek.pbl.xfc")) << g.wat;
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{}) << g.wat;

        // Over an existing packed file, which stays as it was.
        test::Schrijf(map / "boek.xaf", test::Tekstgegevens(grootte, 3));
        veranderd = false;
        test::Scriptdialoog over;
        over.bijPositie = dialoog.bijPositie;
        EXPECT_EQ(Pak(over, map / "boek.xaf", map / "oud.pbl.xfc"), inpakBronVeranderd) << g.wat;
        EXPECT_EQ(test::Lees(map / "oud.pbl.xfc"), oud) << g.wat;
    }
}

// Piece 1 of a set of three is replaced by something that is there but gives no data. The
// set is unpacked from its first piece through the unpack action.
TEST(OnleesbaarStuk, MeldtHetStukOfDatDeStroomNietHeelIs) {
    struct Geval {
        const char* wat;
        std::function<void(const std::string&)> maak;
        const char* melding;  // %s: the piece
        int resultaat;
    };
    const Geval gevallen[] = {
        {"map", [](const std::string& p) { fs::create_directory(p); },
         "Diskettebestand\n%s\nkan niet geopend worden.", 17},
        // A link that leads nowhere is no piece: the input ends early.
        {"koppeling in een kring", [](const std::string& p) { fs::create_symlink(p, p); },
         "Fout bij decompressie", 205},
        // Opens, but every read fails: the input ends early.
        {"leesfout", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); },
         "Fout bij decompressie", 205},
        {"leeg", [](const std::string& p) { test::Schrijf(p, {}); }, "Fout bij decompressie", 205},
    };
    test::Werkmap bronmap;
    const Bytes audit = test::Ruis(2 * blokGrootte + 1000, 4);
    test::Schrijf(bronmap / "boek.xaf", audit);
    test::Scriptdialoog pak;
    pak.antwoorden = {true};
    ASSERT_EQ(Pak(pak, bronmap / "boek.xaf", bronmap / "boek.pbl.xfc"), 0);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        for (const char* stuk : {"boek.pbl.xf0", "boek.pbl.xf2"}) {
            fs::copy_file(bronmap / stuk, map / stuk);
        }
        const std::string stuk1 = map / "boek.pbl.xf1";
        g.maak(stuk1);
        std::string doel;
        test::Scriptdialoog dialoog;
        const Actieuitkomst uitkomst = Uitpakken(dialoog, map / "boek.pbl.xf0", doel);
        EXPECT_EQ(uitkomst.afloop, Afloop::uitgevoerd) << g.wat;
        EXPECT_EQ(uitkomst.resultaat, g.resultaat) << g.wat;
        std::string melding = g.melding;
        if (const auto plek = melding.find("%s"); plek != std::string::npos) {
            melding.replace(plek, 2, stuk1);
        }
        EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{melding}) << g.wat;
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
        EXPECT_EQ(dialoog.wachtDiepte, 0) << g.wat;
        // No audit file that is not whole, under any name.
        EXPECT_FALSE(test::Bestaat(doel)) << g.wat;
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{}) << g.wat;
        EXPECT_EQ(test::Lees(map / "boek.pbl.xf0"), test::Lees(bronmap / "boek.pbl.xf0")) << g.wat;
    }
}

}  // namespace
}  // namespace zegelaar
