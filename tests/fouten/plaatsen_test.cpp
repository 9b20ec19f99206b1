// The last step of every engine: the finished file takes its final name. When the folder has
// gone or the name is held by something else by then, the action fails and says so; it never
// reports a file that is not there. Two packs into one target leave one whole packed file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "auditfilesoort.h"
#include "inpakken.h"
#include "inpakkop.h"
#include "scriptdialoog.h"
#include "stilledialoog.h"
#include "uitpakken.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

std::string NietGeplaatst(const std::string& doel) {
    return "Fout bij schrijven\n\nHet bestand\n" + doel +
           "\nkan niet onder deze naam opgeslagen worden.";
}

TEST(Plaatsen, DoelmapVerdwijntOfNaamWordtBezet) {
    struct Geval {
        const char* wat;
        bool inpakken;
        unsigned draden;
        // Done to the target's folder `map/uit` and name once the work has begun.
        std::function<void(const std::string& uitmap, const std::string& doel)> verstoor;
        bool mapBlijft;
    };
    const auto weg = [](const std::string& uitmap, const std::string&) { fs::remove_all(uitmap); };
    const auto bezet = [](const std::string&, const std::string& doel) {
        fs::create_directories(doel + "/iets");
    };
    const Geval gevallen[] = {
        {"inpakken, map weg", true, 1, weg, false},
        {"inpakken op twee draden, map weg", true, 2, weg, false},
        {"inpakken, naam bezet door een map", true, 1, bezet, true},
        {"uitpakken, map weg", false, 1, weg, false},
        {"uitpakken, naam bezet door een map", false, 1, bezet, true},
    };
    const Bytes audit = test::Tekstgegevens(3000000);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", audit);
        test::Scriptdialoog pak;
        ASSERT_EQ(InpakkenBestand(pak, map / "boek.xaf", map / "boek.pbl.xfc", false,
                                  XmlFinancieel.kenmerk, XmlFinancieel.stukPatroon),
                  0);
        const std::string uitmap = map / "uit";
        fs::create_directory(uitmap);
        const std::string doel = uitmap + (g.inpakken ? "/b.pbl.xfc" : "/b.xaf");
        test::Scriptdialoog dialoog;
        bool verstoord = false;
        dialoog.bijPositie = [&](std::int32_t) {
            if (!verstoord) {
                g.verstoor(uitmap, doel);
                verstoord = true;
            }
        };
        const int r =
            g.inpakken
                ? InpakkenBestand(dialoog, map / "boek.xaf", doel, false, XmlFinancieel.kenmerk,
                                  XmlFinancieel.stukPatroon, g.draden)
                : UitpakkenBestand(dialoog, map / "boek.pbl.xfc", doel, XmlFinancieel.kenmerk, "");
        EXPECT_EQ(r, 207) << g.wat;
        EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{NietGeplaatst(doel)}) << g.wat;
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
        EXPECT_EQ(fs::exists(uitmap), g.mapBlijft) << g.wat;
        if (g.mapBlijft) {
            EXPECT_TRUE(fs::is_directory(doel)) << g.wat;
            EXPECT_EQ(test::TijdelijkeBestanden(uitmap), std::vector<std::string>{}) << g.wat;
        }
        EXPECT_EQ(test::Lees(map / "boek.xaf"), audit) << g.wat;
    }
}

// Two packs of different sources into one target at the same time, many times over: the target
// afterwards is always one whole packed file of one of the two, never a mix.
TEST(Plaatsen, TweeInpakkenNaarEenDoel) {
    test::Werkmap map;
    const Bytes a = test::Tekstgegevens(3000000, 1);
    const Bytes b = test::Tekstgegevens(2500000, 2);
    test::Schrijf(map / "a.xaf", a);
    test::Schrijf(map / "b.xaf", b);
    const std::string doel = map / "doel.pbl.xfc";
    for (int ronde = 0; ronde < 5; ++ronde) {
        int ra = -1;
        int rb = -1;
        std::thread eerste([&] {
            test::StilleDialoog d(false);
            ra = InpakkenBestand(d, map / "a.xaf", doel, false, XmlFinancieel.kenmerk,
                                 XmlFinancieel.stukPatroon);
        });
        std::thread tweede([&] {
            test::StilleDialoog d(false);
            rb = InpakkenBestand(d, map / "b.xaf", doel, false, XmlFinancieel.kenmerk,
                                 XmlFinancieel.stukPatroon, 2);
        });
        eerste.join();
        tweede.join();
        EXPECT_EQ(ra, 0) << ronde;
        EXPECT_EQ(rb, 0) << ronde;
        const Bytes ingepakt = test::Lees(doel);
        ASSERT_GE(ingepakt.size(), kopGrootte) << ronde;
        const InpakKop kop = DecodeerKop(ingepakt.data());
        EXPECT_EQ(kop.totaalUit, ingepakt.size() - kopGrootte) << ronde;
        Bytes terug;
        ASSERT_TRUE(test::Inflate(ingepakt.data() + kopGrootte, kop.totaalUit, terug)) << ronde;
        EXPECT_TRUE(terug == a || terug == b) << ronde;
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{}) << ronde;
    }
}

}  // namespace
}  // namespace zegelaar
