// An old diskette piece that can't be removed: the new pieces would stand beside it as one set.
// A file mounted over the old piece's name makes its removal fail (EBUSY); mounting needs root.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "blok.h"
#include "inpakactie.h"
#include "scriptdialoog.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// A file mounted over another for one test; `reden` says why when it could not be.
class Overgelegd {
  public:
    Overgelegd(const std::string& bron, const std::string& doel) : doel_(doel) {
        if (mount(bron.c_str(), doel.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            reden = std::string("mount: ") + std::strerror(errno);
            doel_.clear();
        }
    }
    ~Overgelegd() {
        if (!doel_.empty()) {
            umount2(doel_.c_str(), MNT_DETACH);
        }
    }
    Overgelegd(const Overgelegd&) = delete;
    Overgelegd& operator=(const Overgelegd&) = delete;

    std::string reden;

  private:
    std::string doel_;
};

TEST(OudStuk, DatNietWegKanWordtGemeldEnErKomtGeenNieuweReedsNaast) {
    struct Geval {
        const char* wat;
        bool knippen;
        const char* vast;  // the old piece that can't be removed
    };
    const Geval gevallen[] = {
        {"knippen in twee naast drie oude", true, "boek.pbl.xf2"},
        {"niet knippen", false, "boek.pbl.xf0"},
    };
    const Bytes oud = test::Tekstgegevens(5000, 7);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.xaf", test::Ruis(blokGrootte + 1000));
        for (const char* stuk : {"boek.pbl.xf0", "boek.pbl.xf1", "boek.pbl.xf2"}) {
            test::Schrijf(map / stuk, oud);
        }
        test::Schrijf(map / "ander", oud);
        const Overgelegd vast(map / "ander", map / g.vast);
        if (!vast.reden.empty()) {
            GTEST_SKIP() << "geen bestand over een ander te mounten (" << vast.reden
                         << "); deze fout kan alleen als root worden nagebootst";
        }
        std::string doel = map / "boek.pbl.xfc";
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {g.knippen};
        const Actieuitkomst uitkomst = Inpakken(dialoog, map / "boek.xaf", doel, false);
        EXPECT_EQ(uitkomst.resultaat, 16) << g.wat;
        EXPECT_EQ(dialoog.Meldingen(),
                  std::vector<std::string>{"Het oude diskettebestand\n" + map / g.vast +
                                           "\nkan niet verwijderd worden."})
            << g.wat;
        EXPECT_EQ(test::Lees(map / g.vast), oud) << g.wat;
        // No new piece: every piece there is an old one.
        for (const char* stuk : {"boek.pbl.xf0", "boek.pbl.xf1", "boek.pbl.xf2"}) {
            if (test::Bestaat(map / stuk)) {
                EXPECT_EQ(test::Lees(map / stuk), oud) << g.wat << " " << stuk;
            }
        }
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
    }
}

}  // namespace
}  // namespace zegelaar
