// The JSON Lines of `info --json` and `controleer --inhoud --json`, parsed back: one object per
// file with the stable keys and the values the files hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "pakhulp.h"
#include "proefauditfile.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using gereedschap::MaakProefauditfile;
using gereedschap::Proeffout;
using gereedschap::Proefopties;
using gereedschap::Proefversie;
using nlohmann::json;

// Each line of the program's standard output parsed as one JSON object, and its exit status.
std::pair<std::vector<json>, int> DraaiJson(const test::Werkmap& map,
                                            const std::vector<std::string>& argumenten) {
    // Standard error is discarded here, so every line read back comes from standard output alone.
    std::string opdracht = "cd '" + map.Pad() + "' && '" ZEGELAAR_PROGRAMMA "'";
    for (const std::string& a : argumenten) {
        opdracht += " '" + a + "'";
    }
    opdracht += " </dev/null >'" + map / ".uit" + "' 2>/dev/null";
    const int status = std::system(opdracht.c_str());
    std::ifstream in(map / ".uit");
    std::vector<json> objecten;
    for (std::string regel; std::getline(in, regel);) {
        objecten.push_back(json::parse(regel));  // a line that is no JSON fails the test here
    }
    // -1 when the program did not exit normally, as in the other console tests.
    return {objecten, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Writes a generated sample auditfile of the given version, with the given deliberate fault, as
// raw bytes.
void SchrijfProef(const std::string& pad, Proefversie versie, Proeffout fout) {
    Proefopties o;
    o.versie = versie;
    o.fout = fout;
    const std::string xml = MaakProefauditfile(o);
    test::Schrijf(pad, test::Bytes(xml.begin(), xml.end()));
}

// PakIn leaves both boek.xaf and boek.pbl.xfc in the folder, and kort.xfc is too short to be a
// packed file. info must print one object per file, in argument order, and every object must carry
// schema 1 and a string verdict.
TEST(ConsoleJson, InfoEenObjectPerBestand) {
    test::Werkmap map;
    Proefopties o;
    const std::string xml = MaakProefauditfile(o);
    const std::string ingepakt = test::PakIn(map, test::Bytes(xml.begin(), xml.end()));
    test::Schrijf(map / "kort.xfc", {1, 2, 3});
    const auto [objecten, status] =
        DraaiJson(map, {"info", "--json", "boek.pbl.xfc", "boek.xaf", "kort.xfc"});
    // Exit 1 because kort.xfc fails, even though the other two files pass.
    EXPECT_EQ(status, 1);
    ASSERT_EQ(objecten.size(), 3u);
    for (const json& j : objecten) {
        EXPECT_EQ(j.at("schema"), 1) << j;
        EXPECT_TRUE(j.at("oordeel").is_string()) << j;
    }
    const json& pak = objecten[0];
    EXPECT_EQ(pak.at("bestand"), "boek.pbl.xfc");
    EXPECT_EQ(pak.at("in_orde"), true);
    EXPECT_EQ(pak.at("kop").at("kenmerk"), "AXC003POAIAA");
    // totaalIn must equal the size of the XML that went into the packing.
    EXPECT_EQ(pak.at("kop").at("totaalIn"), xml.size());
    EXPECT_EQ(pak.at("inhoud").at("formaat"), "XAF");
    EXPECT_EQ(pak.at("inhoud").at("versie"), "3.2");
    EXPECT_EQ(pak.at("inhoud").at("bedrijfsnaam"), "Houtvast Installatietechniek B.V.");
    EXPECT_EQ(pak.at("inhoud").at("valuta"), "EUR");
    // The unpacked file yields the same inhoud object as the packed one, but without a kop object.
    // The failing kort.xfc has no inhoud key at all.
    EXPECT_EQ(objecten[1].at("inhoud"), pak.at("inhoud"));
    EXPECT_EQ(objecten[1].at("in_orde"), true);
    EXPECT_FALSE(objecten[1].contains("kop"));
    EXPECT_EQ(objecten[2].at("in_orde"), false);
    EXPECT_FALSE(objecten[2].contains("inhoud"));
}

// The three samples are a valid 4.0 file, a 4.0 file with a skewed posting, and a valid 3.2 file.
// All give the same counts. The skewed file differs in credit, 732.00 against 742.00, and has two
// findings of ernst "fout". The 3.2 file has one "let op" finding, which makes it fail only under
// --streng.
TEST(ConsoleJson, ControleerMetInhoud) {
    test::Werkmap map;
    SchrijfProef(map / "goed.xaf", Proefversie::xaf40, Proeffout::geen);
    SchrijfProef(map / "scheef.xaf", Proefversie::xaf40, Proeffout::scheveBoeking);
    SchrijfProef(map / "oud.xaf", Proefversie::xaf32, Proeffout::geen);
    struct Geval {
        std::vector<std::string> opties;
        const char* bestand;
        bool inOrde;
        const char* credit;
        std::vector<std::string> ernsten;
    };
    const Geval gevallen[] = {
        {{}, "goed.xaf", true, "742.00", {}},
        {{}, "scheef.xaf", false, "732.00", {"fout", "fout"}},
        {{}, "oud.xaf", true, "742.00", {"let op"}},
        {{"--streng"}, "oud.xaf", false, "742.00", {"let op"}},
    };
    for (const Geval& g : gevallen) {
        std::vector<std::string> argumenten{"controleer", "--inhoud", "--json", g.bestand};
        // Extra options such as --streng go after the file name.
        argumenten.insert(argumenten.end(), g.opties.begin(), g.opties.end());
        const auto [objecten, status] = DraaiJson(map, argumenten);
        ASSERT_EQ(objecten.size(), 1u) << g.bestand;
        const json& j = objecten[0];
        // The exit status follows in_orde: 0 when in order, 1 otherwise.
        EXPECT_EQ(status, g.inOrde ? 0 : 1) << j;
        EXPECT_EQ(j.at("in_orde"), g.inOrde) << j;
        EXPECT_EQ(j.at("telling").at("regels"), 6) << j;
        EXPECT_EQ(j.at("telling").at("boekingen"), 3) << j;
        EXPECT_EQ(j.at("telling").at("grootboekrekeningen"), 4) << j;
        EXPECT_EQ(j.at("telling").at("relaties"), 2) << j;
        EXPECT_EQ(j.at("telling").at("dagboeken"), 2) << j;
        EXPECT_EQ(j.at("telling").at("debet"), "742.00") << j;
        EXPECT_EQ(j.at("telling").at("credit"), g.credit) << j;
        // opgegeven.regels is compared as the string "6", while telling.regels above is the number
        // 6.
        EXPECT_EQ(j.at("opgegeven").at("regels"), "6") << j;
        std::vector<std::string> ernsten;
        // Every finding must have non-empty text. Its ernst values, in output order, must match
        // the case exactly.
        for (const json& b : j.at("bevindingen")) {
            ernsten.push_back(b.at("ernst"));
            EXPECT_FALSE(b.at("tekst").get<std::string>().empty()) << j;
        }
        EXPECT_EQ(ernsten, g.ernsten) << j;
    }
}

// A declared encoding the parser cannot read: the check fails with one finding that names it,
// from the file and from its packed stream, while `info` still judges the packed file alone.
TEST(ConsoleJson, CoderingDieDeLezerNietKent) {
    test::Werkmap map;
    Proefopties o;
    // An encoding name that the XML parser does not know. The expected finding carries the
    // parser's own reason in parentheses.
    o.codering = "EBCDIC-XYZ";
    const std::string xml = MaakProefauditfile(o);
    test::Schrijf(map / "boek.xaf", test::Bytes(xml.begin(), xml.end()));
    test::PakIn(map, test::Bytes(xml.begin(), xml.end()));
    const json bevindingen =
        json::array({{{"ernst", "fout"},
                      {"tekst",
                       "De inhoud is niet te lezen: de codering 'EBCDIC-XYZ' kan de XML-lezer niet "
                       "lezen (unknown encoding)."}}});
    // The same single finding and the same failure must come whether the XML is read directly or
    // from the packed stream.
    for (const char* bestand : {"boek.xaf", "boek.pbl.xfc"}) {
        const auto [objecten, status] =
            DraaiJson(map, {"controleer", "--inhoud", "--json", bestand});
        ASSERT_EQ(objecten.size(), 1u) << bestand;
        const json& j = objecten[0];
        EXPECT_EQ(status, 1) << j;
        EXPECT_EQ(j.at("in_orde"), false) << j;
        EXPECT_EQ(j.at("bevindingen"), bevindingen) << j;
    }
    const auto [objecten, status] = DraaiJson(map, {"info", "--json", "boek.pbl.xfc"});
    ASSERT_EQ(objecten.size(), 1u);
    EXPECT_EQ(status, 0) << objecten[0];
    EXPECT_EQ(objecten[0].at("in_orde"), true) << objecten[0];
    // inhoud is present but null, unlike the failing file in InfoEenObjectPerBestand, where the
    // key is missing altogether.
    EXPECT_TRUE(objecten[0].at("inhoud").is_null()) << objecten[0];
}

}  // namespace
}  // namespace zegelaar
