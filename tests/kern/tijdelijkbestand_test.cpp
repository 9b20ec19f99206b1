// The temporary name beside a target: hidden, in the target's own folder, and never taken for
// an audit file, a packed file or a diskette piece by the kind lookups.
#include <gtest/gtest.h>

#include "auditfilesoort.h"
#include "bestandsnaam.h"
#include "tijdelijkbestand.h"

namespace zegelaar {
namespace {

TEST(TijdelijkBestand, NaamStaatVerborgenNaastHetDoel) {
    const struct {
        const char* doel;
        const char* naam;
    } gevallen[] = {
        {"/map/boek.pbl.xfc", "/map/.boek.pbl.xfc.42-0.zegelaar-tijdelijk"},
        {"boek.xaf", ".boek.xaf.42-0.zegelaar-tijdelijk"},
        {"./uit/boek.pbl.xf10", "./uit/.boek.pbl.xf10.42-0.zegelaar-tijdelijk"},
        {"/a.b/c", "/a.b/.c.42-0.zegelaar-tijdelijk"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(TijdelijkBestand::Naam(g.doel, 42, 0), g.naam) << g.doel;
    }
    EXPECT_NE(TijdelijkBestand::Naam("boek.xaf", 42, 0), TijdelijkBestand::Naam("boek.xaf", 42, 1));
    EXPECT_NE(TijdelijkBestand::Naam("boek.xaf", 42, 0), TijdelijkBestand::Naam("boek.xaf", 43, 0));
}

// A final name near the file system's 255 bytes still gets a temporary name that fits,
// cut between characters: 80 Chinese letters are 240 bytes of UTF-8.
TEST(TijdelijkBestand, LangeNaamWordtTussenTekensIngekort) {
    std::string chinees;
    for (int i = 0; i < 80; ++i) {
        chinees += "\xE6\xB1\x89";  // U+6C49
    }
    const struct {
        std::string naam;
        std::size_t behouden;  // bytes of the name kept
    } gevallen[] = {
        {chinees + ".pbl.xfc", 99},
        {std::string(250, 'a') + ".xaf", 100},
        {std::string(98, 'a') + "\xC3\xA9" + "b.xaf", 100},
        {std::string(99, 'a') + "\xC3\xA9" + "b.xaf", 99},
    };
    for (const auto& g : gevallen) {
        const std::string naam = TijdelijkBestand::Naam("/m/" + g.naam, 4242, 7);
        EXPECT_EQ(naam, "/m/." + g.naam.substr(0, g.behouden) + ".4242-7.zegelaar-tijdelijk")
            << g.naam;
        EXPECT_LE(naam.size() - 3, 255u) << g.naam;
    }
}

TEST(TijdelijkBestand, GeenSoortHerkentDeNaam) {
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        for (const std::string_view extensie :
             {soort->bronExtensie, soort->ingepakteExtensie, soort->eersteStukExtensie}) {
            const std::string naam =
                TijdelijkBestand::Naam("/m/boek" + std::string(extensie), 7, 3);
            EXPECT_EQ(ZoekSoortVanBron(naam), nullptr) << naam;
            EXPECT_EQ(ZoekSoortVanIngepakt(naam).soort, nullptr) << naam;
        }
    }
}

}  // namespace
}  // namespace zegelaar
