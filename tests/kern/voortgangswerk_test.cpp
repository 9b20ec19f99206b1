// What the engines tell a progress window it stands for: the step, and the bytes behind its
// 100 %, so that a front end never has to guess either.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "auditfileomvang.h"
#include "auditfilesoort.h"
#include "blok.h"
#include "inpakken.h"
#include "scriptdialoog.h"
#include "uitpakken.h"
#include "werkmap.h"

namespace zegelaar {
namespace test {

// Lets gtest print a Werk in failure messages. It sits in the namespace of Scriptdialoog so that
// argument-dependent lookup finds it.
void PrintTo(const Scriptdialoog::Werk& werk, std::ostream* uit) {
    *uit << "{stap " << static_cast<int>(werk.stap) << ", " << werk.omvang << " bytes}";
}

}  // namespace test

namespace {

using Werk = test::Scriptdialoog::Werk;
constexpr std::uint64_t vierGiB = std::uint64_t{1} << 32;
constexpr std::uint64_t tweeGiB = std::uint64_t{1} << 31;

// The cases match the smallest size at or above `minstens` whose low 32 bits equal `laag`. For
// example, 5 from 6 gives 4 GiB + 5, and 7 from 3 × 4 GiB + 8 gives 4 × 4 GiB + 7.
TEST(Voortgangswerk, AuditfileomvangVanDeLageBits) {
    struct Geval {
        std::uint32_t laag;
        std::uint64_t minstens;
        std::uint64_t omvang;
    };
    const Geval gevallen[] = {
        {5, 0, 5},
        {5, 5, 5},
        {5, 6, vierGiB + 5},
        {0, vierGiB, vierGiB},
        {0xFFFFFFFFu, vierGiB, 2 * vierGiB - 1},
        {7, 3 * vierGiB + 8, 4 * vierGiB + 7},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Auditfileomvang(g.laag, g.minstens), g.omvang)
            << g.laag << " vanaf " << g.minstens;
    }
}

// The cases match the same lowest-size rule, with the lower bound taken as the packed size minus 2
// GiB and never below 0. For example, 1000 from 2 GiB + 1001 gives 4 GiB + 1000, while 0 from 2
// GiB gives 0.
TEST(Voortgangswerk, AuditfileomvangVoorHetUitpakken) {
    struct Geval {
        std::uint32_t laag;
        std::uint64_t ingepakt;
        std::uint64_t omvang;
    };
    // A packed file may be up to 2 GiB larger than its audit file before 4 GiB is added.
    const Geval gevallen[] = {
        {1000, 0, 1000},
        {1000, 300, 1000},
        {1000, tweeGiB + 1000, 1000},
        {1000, tweeGiB + 1001, vierGiB + 1000},
        {0, vierGiB, vierGiB},
        {0, tweeGiB, 0},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(AuditfileomvangVoorIngepakt(g.laag, g.ingepakt), g.omvang)
            << g.laag << " uit " << g.ingepakt;
    }
}

// The single queued answer is the reply to the question whether to cut. Packing always reports its
// step with the source size.
TEST(Voortgangswerk, InpakkenEnKnippenNoemenHunStapEnBytes) {
    struct Geval {
        std::size_t grootte;
        unsigned draden;
        bool knippen;
    };
    const Geval gevallen[] = {
        {1000, 1, true},
        {1000, 3, true},
        {2 * blokGrootte, 1, true},
        {2 * blokGrootte, 2, true},
        {2 * blokGrootte, 1, false},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", test::Ruis(g.grootte));
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {g.knippen};
        ASSERT_EQ(InpakkenBestand(dialoog, map / "boek.xaf", map / "boek.pbl.xfc", false,
                                  XmlFinancieel.kenmerk, XmlFinancieel.stukPatroon, g.draden),
                  0);
        std::vector<Werk> verwacht = {{Voortgangsstap::inpakken, g.grootte}};
        const std::uint64_t ingepakt = std::filesystem::file_size(map / "boek.pbl.xfc");
        // A cut step is expected only when cutting was chosen and the packed file is larger than
        // one block, and it is reported with the packed size. Otherwise, a yes adds no step.
        if (g.knippen && ingepakt > blokGrootte) {
            verwacht.push_back({Voortgangsstap::knippen, ingepakt});
        }
        EXPECT_EQ(dialoog.werk, verwacht) << g.grootte << " bytes, " << g.draden << " draden";
    }
}

// Unpacking reports a single step sized as the original audit file, whether it reads one packed
// file or a piece set.
TEST(Voortgangswerk, UitpakkenNoemtDeOmvangVanDeAuditfile) {
    for (const bool stukken : {false, true}) {
        test::Werkmap map;
        const std::size_t grootte = 3 * blokGrootte + 17;
        test::Schrijf(map / "boek.xaf", test::Ruis(grootte));
        test::Scriptdialoog pakker;
        pakker.antwoorden = {stukken};
        ASSERT_EQ(InpakkenBestand(pakker, map / "boek.xaf", map / "boek.pbl.xfc", false,
                                  XmlFinancieel.kenmerk, XmlFinancieel.stukPatroon),
                  0);
        const std::string bron = stukken ? map / "boek.pbl.xf0" : map / "boek.pbl.xfc";
        test::Scriptdialoog dialoog;
        ASSERT_EQ(UitpakkenBestand(dialoog, bron, map / "terug.xaf", XmlFinancieel.kenmerk,
                                   XmlFinancieel.stukPatroon),
                  0);
        const std::vector<Werk> verwacht = {{Voortgangsstap::uitpakken, grootte}};
        EXPECT_EQ(dialoog.werk, verwacht) << (stukken ? "stukken" : "heel");
    }
}

}  // namespace
}  // namespace zegelaar
