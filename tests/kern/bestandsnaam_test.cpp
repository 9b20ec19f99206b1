// The naming rules: taking paths apart, joining them, kinds by extension, the ".pbl" marking
// and piece names.
#include "bestandsnaam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>

#include "bestandstoegang.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

// Only '/' separates folders on Linux, so a drive is split off only when a slash follows it
// ("C:/audit" but not "C:boek.xaf" or a bare "C:"). The extension runs from the last dot after the
// last slash, even across a backslash: "C:\\a.b\\boek" gives name "C:\\a" and extension
// ".b\\boek".
TEST(SplitsPad, DeeltInVierStukken) {
    struct Geval {
        const char* pad;
        const char* drive;
        const char* map;
        const char* naam;
        const char* extensie;
    };
    // A leading dot starts the extension, so "/home/a/.profile" has an empty name, and a trailing
    // dot leaves the extension ".". An empty path gives four empty parts.
    const Geval gevallen[] = {
        {"C:/audit/boek.xaf", "C:", "/audit/", "boek", ".xaf"},
        {"C:/a.b/boek", "C:", "/a.b/", "boek", ""},
        // On Linux a backslash and a colon are characters of the name like any other.
        {"C:\\audit\\boek.xaf", "", "", "C:\\audit\\boek", ".xaf"},
        {"C:boek.xaf", "", "", "C:boek", ".xaf"},
        {"C:\\a.b\\boek", "", "", "C:\\a", ".b\\boek"},
        {"jaar.2008.xaf", "", "", "jaar.2008", ".xaf"},
        {"/home/a/.profile", "", "/home/a/", "", ".profile"},
        {"map/sub\\boek.", "", "map/", "sub\\boek", "."},
        {"", "", "", "", ""},
        {"x", "", "", "x", ""},
        {"C:", "", "", "C:", ""},
    };
    for (const Geval& g : gevallen) {
        const Paddelen d = SplitsPad(g.pad);
        EXPECT_EQ(d.drive, g.drive) << g.pad;
        EXPECT_EQ(d.map, g.map) << g.pad;
        EXPECT_EQ(d.naam, g.naam) << g.pad;
        EXPECT_EQ(d.extensie, g.extensie) << g.pad;
    }
}

// A 3000-character folder and a 400-character name must come through splitting and rejoining
// unchanged, so no part may be cut to a fixed length along the way.
TEST(SplitsPad, LangeDelenBlijvenHeel) {
    const std::string map(3000, 'm');
    const std::string pad = "/" + map + "/" + std::string(400, 'n') + ".xaf";
    const Paddelen d = SplitsPad(pad);
    // Feeding the four parts straight back into MaakPad must give the original path.
    EXPECT_EQ(MaakPad(d.drive, d.map, d.naam, d.extensie), pad);
}

// MaakPad adds a missing ':' after the drive letter, a missing '/' after the folder and a missing
// '.' before the extension, and adds nothing for an empty part. A folder ending in a backslash
// still gets a slash, because the backslash is no separator: "a\\" plus "b" gives "a\\/b.xaf".
TEST(MaakPad, VoegtScheidingstekensToeWaarZeOntbreken) {
    struct Geval {
        const char* drive;
        const char* map;
        const char* naam;
        const char* extensie;
        const char* pad;
    };
    const Geval gevallen[] = {
        {"C:", "/audit", "boek", "xaf", "C:/audit/boek.xaf"},
        {"C", "/audit/", "boek", ".xaf", "C:/audit/boek.xaf"},
        {"", "a\\", "b", ".xaf", "a\\/b.xaf"},
        {"", "/tmp/", "boek", "", "/tmp/boek"},
        {"", "", "", ".profile", ".profile"},
        {"", "", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(MaakPad(g.drive, g.map, g.naam, g.extensie), g.pad) << g.pad;
    }
}

// The new extension replaces everything from the last dot of the name, in the case it is given
// ("BOEK.ADC" becomes "BOEK.adf"). An empty extension removes the old one, and a name without a
// dot simply gets the new extension added.
TEST(VervangExtensie, VervangtOfVerwijdert) {
    EXPECT_EQ(VervangExtensie("C:\\audit\\boek.xaf", ".xfc"), "C:\\audit\\boek.xfc");
    EXPECT_EQ(VervangExtensie("C:\\audit\\boek.xaf", ""), "C:\\audit\\boek");
    EXPECT_EQ(VervangExtensie("BOEK.ADC", ".adf"), "BOEK.adf");
    EXPECT_EQ(VervangExtensie("/a.b/boek", ".xaf"), "/a.b/boek.xaf");
    // The backslash belongs to the name, so ".b\\boek" is the extension here and the whole of it
    // is replaced.
    EXPECT_EQ(VervangExtensie("a.b\\boek", ".xaf"), "a.xaf");
}

// Source extensions and packed or first-piece extensions are looked up apart, both without regard
// to case. A path is at most one of the two, and eersteStuk is set only for a piece ending in "0".
TEST(ZoekSoort, HerkentExtensiesZonderHoofdletterverschil) {
    struct Geval {
        const char* pad;
        const Auditfilesoort* bron;
        const Auditfilesoort* ingepakt;
        bool eersteStuk;
    };
    // "boek.pbl.xfc" is found by its last extension alone. "boek.xf1" is no kind at all, because
    // only piece 0 is recognised, and "boek.xAf " fails on its trailing space, not on its case. An
    // extension inside a folder name does not count.
    const Geval gevallen[] = {
        {"boek.adf", &KlassiekFinancieel, nullptr, false},
        {"BOEK.XAF", &XmlFinancieel, nullptr, false},
        {"boek.xas", &Salaris, nullptr, false},
        {"boek.xaa", &Afrekensystemen, nullptr, false},
        {"boek.xaw", &Woningcorporaties, nullptr, false},
        {"boek.xav", nullptr, nullptr, false},
        {"boek.adc", nullptr, &KlassiekFinancieel, false},
        {"boek.pbl.xfc", nullptr, &XmlFinancieel, false},
        {"BOEK.XF0", nullptr, &XmlFinancieel, true},
        {"boek.xsc", nullptr, &Salaris, false},
        {"boek.xvc", nullptr, &Voorraad, false},
        {"boek.xv0", nullptr, &Voorraad, true},
        {"boek.xa0", nullptr, &Afrekensystemen, true},
        {"boek.xwc", nullptr, &Woningcorporaties, false},
        {"boek.xf1", nullptr, nullptr, false},
        {"boek.xaf.bak", nullptr, nullptr, false},
        {"C:\\m.xaf\\boek", nullptr, nullptr, false},
        {"boek.xAf ", nullptr, nullptr, false},
        {"", nullptr, nullptr, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(ZoekSoortVanBron(g.pad), g.bron) << g.pad;
        const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(g.pad);
        EXPECT_EQ(gevonden.soort, g.ingepakt) << g.pad;
        EXPECT_EQ(gevonden.eersteStuk, g.eersteStuk) << g.pad;
    }
}

// A pattern is returned only for a path found as a first piece of a kind that has one. "boek.xv0"
// is a first piece of the stock kind and still yields "".
TEST(StukpatroonVan, AlleenEenEersteStukVanEenGeknipteSoortLeestAlsReeks) {
    struct Geval {
        const char* pad;
        std::string_view patroon;
    };
    const Geval gevallen[] = {
        {"boek.pbl.xf0", ".xf%d"}, {"BOEK.XF0", ".xf%d"}, {"boek.ad0", ".ad%d"},
        {"boek.pbl.xfc", ""},      {"boek.xv0", ""},  // a kind that is never cut
        {"boek.xf1", ""},          {"boek.xaf", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(StukpatroonVan(g.pad, ZoekSoortVanIngepakt(g.pad)), g.patroon) << g.pad;
    }
    // The engine, handed a pattern, reads a set only from a path that ends in "0".
    EXPECT_EQ(StukpatroonVan("boek.pbl.xf0", ".xf%d"), ".xf%d");
    // With the pattern given directly, a path not ending in "0", an empty path or an empty pattern
    // each give an empty result.
    EXPECT_EQ(StukpatroonVan("boek.pbl.xfc", ".xf%d"), "");
    EXPECT_EQ(StukpatroonVan("", ".xf%d"), "");
    EXPECT_EQ(StukpatroonVan("boek.pbl.xf0", ""), "");
    // Every first-piece extension ends in "0", so a first piece found by its extension always
    // passes that test too.
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        EXPECT_EQ(soort->eersteStukExtensie.back(), '0') << soort->eersteStukExtensie;
    }
}

// As the cases show, every lowercase ".pbl" that is followed by another dot is removed, even
// inside a folder name. Without shipping, one ".pbl" is then put in front of the extension, or
// added at the end when there is none. ".PBL" is left alone because the match is case-sensitive,
// and a ".pbl" that is itself the extension stays.
TEST(PblRegel, MarkeertOfVerwijdertPbl) {
    struct Geval {
        const char* pad;
        const char* nietVoorVerzending;
        const char* voorVerzending;
    };
    // "boek.pbl" has ".pbl" as its extension, so the not-for-shipping form puts another ".pbl" in
    // front of it: "boek.pbl.pbl".
    const Geval gevallen[] = {
        {"C:\\audit\\boek.xfc", "C:\\audit\\boek.pbl.xfc", "C:\\audit\\boek.xfc"},
        {"C:\\audit\\boek.pbl.xfc", "C:\\audit\\boek.pbl.xfc", "C:\\audit\\boek.xfc"},
        {"C:\\audit\\boek.pbl.pbl.xfc", "C:\\audit\\boek.pbl.xfc", "C:\\audit\\boek.xfc"},
        {"C:\\audit\\boek", "C:\\audit\\boek.pbl", "C:\\audit\\boek"},
        {"C:\\audit\\boek.pbl", "C:\\audit\\boek.pbl.pbl", "C:\\audit\\boek.pbl"},
        {"C:\\oud.pbl.map\\boek.xfc", "C:\\oud.map\\boek.pbl.xfc", "C:\\oud.map\\boek.xfc"},
        {"", "", ""},
        {"boek.PBL.xfc", "boek.PBL.pbl.xfc", "boek.PBL.xfc"},
        {"a.pbl.pbl.pbl.pbl.xfc", "a.pbl.xfc", "a.xfc"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(PblRegel(g.pad, false), g.nietVoorVerzending) << g.pad;
        EXPECT_EQ(PblRegel(g.pad, true), g.voorVerzending) << g.pad;
    }
}

// Applying the rule twice must give the same result as once. Switching to the other form and back
// must restore the first result, even for paths with ".pbl" in folders or in odd places.
TEST(PblRegel, IsStabielEnWisseltHeenEnWeer) {
    for (const char* pad : {"C:\\audit\\boek.xfc", "/a.pbl./b.pbl.pbl.xsc", "x.pbl.pbl.y"}) {
        for (const bool verzending : {false, true}) {
            const std::string eenmaal = PblRegel(pad, verzending);
            EXPECT_EQ(PblRegel(eenmaal, verzending), eenmaal) << pad;
            // The round trip through the other form must land exactly on the first result, with
            // nothing gained or lost.
            EXPECT_EQ(PblRegel(PblRegel(eenmaal, !verzending), verzending), eenmaal) << pad;
        }
    }
}

// The piece number is filled into the kind's pattern in place of the path's extension, in decimal
// without leading zeros. A path that already names a piece, such as ".xf0", gets its number
// replaced, and a path without an extension gets the piece extension added.
TEST(DiskettestukNaam, NummertZonderVoorloopnullen) {
    struct Geval {
        const char* pad;
        std::uint32_t n;
        const char* stuk;
    };
    const Geval gevallen[] = {
        {"C:\\audit\\boek.pbl.xfc", 0, "C:\\audit\\boek.pbl.xf0"},
        {"C:\\audit\\boek.pbl.xfc", 1, "C:\\audit\\boek.pbl.xf1"},
        {"C:\\audit\\boek.pbl.xfc", 10, "C:\\audit\\boek.pbl.xf10"},
        {"D:\\map\\boek.pbl.xf0", 12, "D:\\map\\boek.pbl.xf12"},
        {"/tmp/boek", 3, "/tmp/boek.xf3"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(DiskettestukNaam(g.pad, XmlFinancieel.stukPatroon, g.n), g.stuk) << g.n;
    }
    // The largest uint32 still yields every digit, so the name may not be built in a buffer too
    // short for ten digits.
    EXPECT_EQ(DiskettestukNaam("a.adc", KlassiekFinancieel.stukPatroon, 4294967295u),
              "a.ad4294967295");
}

// The stock kind is the only row that is not processable. Every other row needs a 12-character
// kenmerk, and its pattern filled with 0 must reproduce its own first-piece extension.
TEST(Soortentabel, KenmerkenEnPatronenPassenBijElkaar) {
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (!IsVerwerkbaar(*soort)) {
            EXPECT_EQ(soort, &Voorraad);
            continue;
        }
        EXPECT_EQ(soort->kenmerk.size(), 12u) << soort->weergaveNaam;
        // The path "a.x" loses ".x" and gains the pattern filled with 0, so the result must be "a"
        // followed by eersteStukExtensie.
        EXPECT_EQ(DiskettestukNaam("a.x", soort->stukPatroon, 0),
                  "a" + std::string(soort->eersteStukExtensie))
            << soort->weergaveNaam;
    }
}

// The pieces of a filter list field ("*.adf;*.xaf" or "*.xaf, *.adf") of every row.
std::set<std::string> Filterstukken(std::string_view Filterdeel::*veld,
                                    Filterdeel Auditfilesoort::*pagina) {
    // Held in a set, so an entry that several rows list, or one row lists twice, is counted once.
    // The test below can therefore expect a count of 1 even when one row holds the entry for a
    // pair of kinds.
    std::set<std::string> stukken;
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        // The page member is applied first and the field second, as in (soort->*pagina).*veld.
        std::string tekst(soort->*pagina.*veld);
        // Semicolons and commas become spaces, so both list forms and any surrounding blanks split
        // into the same words.
        std::replace(tekst.begin(), tekst.end(), ';', ' ');
        std::replace(tekst.begin(), tekst.end(), ',', ' ');
        std::istringstream woorden(tekst);
        for (std::string stuk; woorden >> stuk;) {
            stukken.insert(stuk);
        }
    }
    return stukken;
}

// A new row must carry its share of every text that lists the kinds: the stock kind has only
// the unpack page's target filter, every other kind all of them, and the browse filters name
// its extensions somewhere (the financial pair shares entries held by one row).
TEST(Soortentabel, ElkeVerwerkbareSoortStaatInDeTeksten) {
    const auto inpakNamen = Filterstukken(&Filterdeel::extensies, &Auditfilesoort::inpakBronfilter);
    const auto inpakEigen = Filterstukken(&Filterdeel::patronen, &Auditfilesoort::inpakBronfilter);
    const auto inpakAlle =
        Filterstukken(&Filterdeel::allePatronen, &Auditfilesoort::inpakBronfilter);
    const auto uitpakNamen =
        Filterstukken(&Filterdeel::extensies, &Auditfilesoort::uitpakBronfilter);
    const auto uitpakEigen =
        Filterstukken(&Filterdeel::patronen, &Auditfilesoort::uitpakBronfilter);
    const auto uitpakAlle =
        Filterstukken(&Filterdeel::allePatronen, &Auditfilesoort::uitpakBronfilter);
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        const bool verwerkbaar = IsVerwerkbaar(*soort);
        for (std::string_view tekst :
             {soort->inpakWeigering, soort->uitpakWeigering, soort->over, soort->inpakDoelfilter}) {
            // A kind that cannot be processed must have all four of these texts empty. A
            // processable kind must have each of them filled.
            EXPECT_EQ(tekst.empty(), !verwerkbaar) << soort->weergaveNaam << ": " << tekst;
        }
        // Even the stock kind needs a target filter on the unpack page.
        EXPECT_FALSE(soort->uitpakDoelfilter.empty()) << soort->weergaveNaam;
        const std::string bron = "*" + std::string(soort->bronExtensie);
        const std::string ingepakt = "*" + std::string(soort->ingepakteExtensie);
        const std::string eersteStuk = "*" + std::string(soort->eersteStukExtensie);
        // Because the sets merge all rows, this asks only that the extension appears in some row's
        // list, not in this row's own list.
        EXPECT_EQ(inpakNamen.count(bron), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(inpakAlle.count(bron), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(inpakEigen.count(bron), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(uitpakNamen.count(ingepakt), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(uitpakAlle.count(ingepakt), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(uitpakAlle.count(eersteStuk), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
        EXPECT_EQ(uitpakEigen.count(eersteStuk), verwerkbaar ? 1u : 0u) << soort->weergaveNaam;
    }
}

// The result is the index just after the last '/', or 0 when there is none. For "map/" that is 4,
// the length of the path, so the name is empty.
TEST(NaamBegin, AlleenDeSlashScheidtOpLinux) {
    struct Geval {
        const char* pad;
        std::size_t begin;
    };
    const Geval gevallen[] = {
        {"", 0},          {"boek.xaf", 0},      {"/", 1},          {"/boek.xaf", 1},
        {"a/b/c.xaf", 4}, {"a\\b.xaf", 0},      {"C:boek.xaf", 0}, {"uit/a\\b.xaf", 4},
        {"map/", 4},      {"C:\\map\\boek", 0},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(NaamBegin(g.pad), g.begin) << g.pad;
    }
}

// A directory whose name looks like an audit file, a missing file and an empty path all count as
// absent. Only the regular file is reported.
TEST(BestandBestaat, AlleenVoorLeesbareBestanden) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xaf", {1, 2, 3});
    std::filesystem::create_directory(map / "map.xaf");
    EXPECT_TRUE(BestandBestaat(map / "boek.xaf"));
    EXPECT_FALSE(BestandBestaat(map / "map.xaf"));
    EXPECT_FALSE(BestandBestaat(map / "niet.xaf"));
    EXPECT_FALSE(BestandBestaat(""));
}

// The same file is recognised through a "./" spelling, a symbolic link and a hard link. A
// different file with equal content is not, and neither is a path that does not exist.
TEST(ZelfdeBestand, HerkentAndereSchrijfwijzen) {
    test::Werkmap map;
    test::Schrijf(map / "a.xaf", {1});
    test::Schrijf(map / "b.xaf", {1});
    std::filesystem::create_symlink(map / "a.xaf", map / "link.xaf");
    std::filesystem::create_hard_link(map / "a.xaf", map / "hard.xaf");
    EXPECT_TRUE(ZelfdeBestand(map / "a.xaf", map.Pad() + "/./a.xaf"));
    EXPECT_TRUE(ZelfdeBestand(map / "a.xaf", map / "link.xaf"));
    EXPECT_TRUE(ZelfdeBestand(map / "a.xaf", map / "hard.xaf"));
    EXPECT_FALSE(ZelfdeBestand(map / "a.xaf", map / "b.xaf"));
    EXPECT_FALSE(ZelfdeBestand(map / "a.xaf", map / "nieuw.xaf"));
}

}  // namespace
}  // namespace zegelaar
