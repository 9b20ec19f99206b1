// A disk that fills while the engines write: the packed file (on one thread and on two), a
// diskette piece, the unpacked audit file, and a folder that takes no new file at all. Each
// failure is reported with its code, the source stays as it was, no half-written file is left
// under any name, and a file that stood under the target's name stays as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <string>

#include "auditfilesoort.h"
#include "blok.h"
#include "inpakken.h"
#include "inpakkop.h"
#include "kleineschijf.h"
#include "scriptdialoog.h"
#include "uitpakken.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;
constexpr std::size_t MiB = 1024 * 1024;

int Pak(test::Scriptdialoog& dialoog, const std::string& bron, const std::string& doel,
        unsigned draden = 1) {
    return InpakkenBestand(dialoog, bron, doel, false, XmlFinancieel.kenmerk,
                           XmlFinancieel.stukPatroon, draden);
}

int PakUit(test::Scriptdialoog& dialoog, const std::string& bron, const std::string& doel) {
    return UitpakkenBestand(dialoog, bron, doel, XmlFinancieel.kenmerk, "");
}

// The packed file of incompressible data of this size, made on an ordinary disk.
Bytes IngepaktVan(const Bytes& bron) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xaf", bron);
    test::Scriptdialoog dialoog;
    EXPECT_EQ(Pak(dialoog, map / "boek.xaf", map / "boek.pbl.xfc"), 0);
    return test::Lees(map / "boek.pbl.xfc");
}

// Everything after the header, which alone differs between two packs of the same data.
Bytes NaKop(const Bytes& ingepakt) {
    return ingepakt.size() < kopGrootte ? Bytes{}
                                        : Bytes(ingepakt.begin() + kopGrootte, ingepakt.end());
}

void ControleerAfloop(const test::Scriptdialoog& dialoog, int resultaat, const std::string& wat) {
    if (resultaat == 0) {
        EXPECT_TRUE(dialoog.Meldingen().empty()) << wat;
    } else {
        EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{"Fout bij schrijven"}) << wat;
    }
    EXPECT_EQ(dialoog.openVensters, 0) << wat;
    EXPECT_EQ(dialoog.wachtDiepte, 0) << wat;
}

TEST(SchijfVol, TijdensHetInpakken) {
    const Bytes bron = test::Ruis(2000000);
    const Bytes ingepakt = IngepaktVan(bron);
    ASSERT_GT(ingepakt.size(), bron.size());
    const std::size_t ruimte = test::HeleBladzijden(ingepakt.size());
    const Bytes oud = test::Ruis(ingepakt.size(), 5);
    struct Geval {
        const char* wat;
        std::size_t schijf;
        bool bestaandDoel;  // an older packed file stands under the target's name
        int resultaat;
    };
    const Geval gevallen[] = {
        // The first block of 1,400,000 bytes does not fit.
        {"eerste blok", 1 * MiB, false, 202},
        // The first block fits, the last part does not.
        {"laatste deel", 1536 * 1024, false, 202},
        // The older file takes the room the new one needs; it stays as it was.
        {"bestaand doel", ruimte + 1 * MiB, true, 202},
        // The disk is full with the last byte; the final header overwrites bytes already
        // there and needs no room, so the pack succeeds.
        {"vol bij de kop", ruimte, false, 0},
    };
    for (const Geval& g : gevallen) {
        for (const unsigned draden : {1u, 2u}) {
            if (g.resultaat == 0 && draden > 1) {
                continue;  // the two-thread stream has another length than the disk was cut to
            }
            const std::string wat = std::string(g.wat) + ", draden " + std::to_string(draden);
            test::Werkmap map;
            test::Schrijf(map / "boek.xaf", bron);
            test::KleineSchijf schijf(g.schijf);
            ZEGELAAR_VEREIS_SCHIJF(schijf);
            if (g.bestaandDoel) {
                test::Schrijf(schijf / "boek.pbl.xfc", oud);
            }
            test::Scriptdialoog dialoog;
            EXPECT_EQ(Pak(dialoog, map / "boek.xaf", schijf / "boek.pbl.xfc", draden), g.resultaat)
                << wat;
            ControleerAfloop(dialoog, g.resultaat, wat);
            EXPECT_EQ(test::Lees(map / "boek.xaf"), bron) << wat;
            EXPECT_EQ(test::TijdelijkeBestanden(schijf.Pad()), std::vector<std::string>{}) << wat;
            EXPECT_FALSE(test::Bestaat(schijf / "boek.pbl.xf0")) << wat;

            const Bytes over = test::Lees(schijf / "boek.pbl.xfc");
            if (g.resultaat == 0) {
                struct statvfs vrij {};
                ASSERT_EQ(statvfs(schijf.Pad().c_str(), &vrij), 0);
                EXPECT_EQ(vrij.f_bavail, 0u) << wat << ": the disk was not full after all";
                if (draden == 1) {
                    EXPECT_EQ(NaKop(over), NaKop(ingepakt)) << wat;
                }
                test::Scriptdialoog uitpakken;
                ASSERT_EQ(PakUit(uitpakken, schijf / "boek.pbl.xfc", map / "terug.xaf"), 0);
                EXPECT_EQ(test::Lees(map / "terug.xaf"), bron) << wat;
            } else if (g.bestaandDoel) {
                EXPECT_EQ(over, oud) << wat;
            } else {
                EXPECT_FALSE(test::Bestaat(schijf / "boek.pbl.xfc")) << wat;
            }
        }
    }
}

TEST(SchijfVol, TijdensHetKnippen) {
    const Bytes bron = test::Ruis(2000000);
    const Bytes ingepakt = IngepaktVan(bron);
    ASSERT_GT(ingepakt.size(), blokGrootte);
    const std::size_t ruimteVoorPak = test::HeleBladzijden(ingepakt.size());
    struct Geval {
        const char* wat;
        std::size_t schijf;
        std::size_t heleStukken;  // pieces written whole before the disk filled
    };
    const Geval gevallen[] = {
        {"eerste stuk", ruimteVoorPak + 1 * MiB, 0},
        {"tweede stuk", ruimteVoorPak + test::HeleBladzijden(blokGrootte) + 256 * 1024, 1},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", bron);
        test::KleineSchijf schijf(g.schijf);
        ZEGELAAR_VEREIS_SCHIJF(schijf);
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {true};  // yes, cut it
        EXPECT_EQ(Pak(dialoog, map / "boek.xaf", schijf / "boek.pbl.xfc"), 202) << g.wat;
        ControleerAfloop(dialoog, 202, g.wat);
        EXPECT_EQ(test::Lees(map / "boek.xaf"), bron) << g.wat;

        // The packed file is whole, the pieces before the failing one are exact slices, and
        // the failing one is not there at all.
        const Bytes over = test::Lees(schijf / "boek.pbl.xfc");
        EXPECT_EQ(NaKop(over), NaKop(ingepakt)) << g.wat;
        for (std::size_t n = 0; n < g.heleStukken; ++n) {
            const Bytes stuk = test::Lees(schijf / ("boek.pbl.xf" + std::to_string(n)));
            ASSERT_EQ(stuk.size(), blokGrootte) << g.wat;
            EXPECT_TRUE(std::equal(stuk.begin(), stuk.end(), over.begin() + n * blokGrootte));
        }
        EXPECT_FALSE(test::Bestaat(schijf / ("boek.pbl.xf" + std::to_string(g.heleStukken))))
            << g.wat;
        EXPECT_EQ(test::TijdelijkeBestanden(schijf.Pad()), std::vector<std::string>{}) << g.wat;
    }
}

TEST(SchijfVol, TijdensHetUitpakken) {
    struct Geval {
        const char* wat;
        std::size_t bron;
        std::size_t schijf;
        bool bestaandDoel;  // an older audit file stands under the target's name
        int resultaat;
    };
    const Geval gevallen[] = {
        // A full block of output cannot be written whole.
        {"vol blok", 3000000, 2 * MiB, false, 203},
        // Only the last, partly filled block remains to be written, and it does not fit.
        {"laatste deel", 1000000, 512 * 1024, false, 204},
        // The older audit file takes half the room; the user agreed to replace it.
        {"bestaand doel", 3000000, 4 * MiB, true, 203},
        // Exactly room for the audit file.
        {"precies genoeg", 1000000, 1000000, false, 0},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const Bytes bron = test::Ruis(g.bron);
        test::Schrijf(map / "boek.xaf", bron);
        test::Scriptdialoog inpakken;
        ASSERT_EQ(Pak(inpakken, map / "boek.xaf", map / "boek.pbl.xfc"), 0);
        const Bytes ingepakt = test::Lees(map / "boek.pbl.xfc");
        test::KleineSchijf schijf(g.schijf);
        ZEGELAAR_VEREIS_SCHIJF(schijf);
        const Bytes oud = test::Ruis(2 * MiB, 6);
        if (g.bestaandDoel) {
            test::Schrijf(schijf / "boek.xaf", oud);
        }

        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {true};
        EXPECT_EQ(PakUit(dialoog, map / "boek.pbl.xfc", schijf / "boek.xaf"), g.resultaat) << g.wat;
        ControleerAfloop(dialoog, g.resultaat, g.wat);
        EXPECT_EQ(test::Lees(map / "boek.pbl.xfc"), ingepakt) << g.wat;
        EXPECT_EQ(test::TijdelijkeBestanden(schijf.Pad()), std::vector<std::string>{}) << g.wat;
        if (g.resultaat == 0) {
            EXPECT_EQ(test::Lees(schijf / "boek.xaf"), bron) << g.wat;
        } else if (g.bestaandDoel) {
            EXPECT_EQ(test::Lees(schijf / "boek.xaf"), oud) << g.wat;
        } else {
            EXPECT_FALSE(test::Bestaat(schijf / "boek.xaf")) << g.wat;
        }
    }
}

// A folder that takes no new file (mounted read-only): the engines stop before they write, and
// an audit file or packed file already there stays.
TEST(AlleenLezen, DoelmapNeemtGeenBestandAan) {
    test::Werkmap map;
    const Bytes bron = test::Tekstgegevens(30000);
    test::Schrijf(map / "boek.xaf", bron);
    test::Scriptdialoog pak;
    ASSERT_EQ(Pak(pak, map / "boek.xaf", map / "boek.pbl.xfc"), 0);
    test::KleineSchijf schijf(1 * MiB);
    ZEGELAAR_VEREIS_SCHIJF(schijf);
    const Bytes oud = test::Ruis(1000, 7);
    test::Schrijf(schijf / "boek.pbl.xfc", oud);
    test::Schrijf(schijf / "boek.xaf", oud);
    ASSERT_EQ(mount(nullptr, schijf.Pad().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    test::Scriptdialoog inpakken;
    inpakken.antwoorden = {true};
    EXPECT_EQ(Pak(inpakken, map / "boek.xaf", schijf / "boek.pbl.xfc"), 19);
    EXPECT_EQ(inpakken.Meldingen(),
              std::vector<std::string>{"Doelbestand kan niet geopend worden."});
    test::Scriptdialoog uitpakken;
    uitpakken.antwoorden = {true};
    EXPECT_EQ(PakUit(uitpakken, map / "boek.pbl.xfc", schijf / "boek.xaf"), 19);
    EXPECT_EQ(uitpakken.Meldingen(),
              std::vector<std::string>{"Doelbestand kan niet gemaakt worden."});
    EXPECT_EQ(test::Lees(schijf / "boek.pbl.xfc"), oud);
    EXPECT_EQ(test::Lees(schijf / "boek.xaf"), oud);
}

}  // namespace
}  // namespace zegelaar
