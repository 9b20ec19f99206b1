// A set of pieces whose stream ends exactly at the end of a piece: whatever stands under the
// next piece's name (a folder, a pipe, a file that can't be read) belongs to no set, and the
// check and the unpacker agree that the set is whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

#include "auditfilesoort.h"
#include "blok.h"
#include "controleren.h"
#include "inpakkop.h"
#include "scriptdialoog.h"
#include "uitpakactie.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// A packed file of exactly one block: stored deflate blocks, their count found by trying.
Bytes PakketVanEenBlok(Bytes& data) {
    std::size_t n = blokGrootte - kopGrootte - 2000;
    for (;;) {
        data = test::Ruis(n, 8);
        uLongf lengte = compressBound(static_cast<uLong>(n));
        Bytes stroom(lengte);
        EXPECT_EQ(compress2(stroom.data(), &lengte, data.data(), static_cast<uLong>(n), 0), Z_OK);
        stroom.resize(lengte);
        const std::size_t totaal = kopGrootte + stroom.size();
        if (totaal == blokGrootte) {
            InpakKop kop;
            const std::string_view kenmerk = XmlFinancieel.kenmerk;
            std::copy(kenmerk.begin(), kenmerk.end(), kop.kenmerk.begin());
            kop.versie = kopVersie;
            kop.bronGrootte = static_cast<std::int32_t>(n);
            kop.adler32 = static_cast<std::uint32_t>(
                adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(n)));
            kop.totaalIn = static_cast<std::uint32_t>(n);
            kop.totaalUit = static_cast<std::uint32_t>(stroom.size());
            const Kopbytes bytes = CodeerKop(kop);
            Bytes pakket(bytes.begin(), bytes.end());
            pakket.insert(pakket.end(), stroom.begin(), stroom.end());
            return pakket;
        }
        n += blokGrootte - totaal;  // stored blocks: the size follows the input one to one
    }
}

TEST(ReeksOpDeGrens, ControleEnUitpakkenZijnHetEens) {
    struct Geval {
        const char* wat;
        std::function<void(const std::string&)> maak;
    };
    const Geval gevallen[] = {
        {"niets", [](const std::string&) {}},
        {"map", [](const std::string& p) { fs::create_directory(p); }},
        {"pijp", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"leesfout", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); }},
        {"rommel", [](const std::string& p) { test::Schrijf(p, Bytes(500, 'x')); }},
    };
    Bytes data;
    const Bytes pakket = PakketVanEenBlok(data);
    ASSERT_EQ(pakket.size(), blokGrootte);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "boek.pbl.xf0", pakket);
        g.maak(map / "boek.pbl.xf1");
        const Controleverslag verslag = ControleerIngepakt(map / "boek.pbl.xf0");
        EXPECT_TRUE(verslag.Heel()) << g.wat << ": " << (verslag.Heel() ? "" : verslag.fouten[0]);
        std::string doel;
        test::Scriptdialoog dialoog;
        const Actieuitkomst uitkomst = Uitpakken(dialoog, map / "boek.pbl.xf0", doel);
        EXPECT_EQ(uitkomst.resultaat, 0) << g.wat;
        EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{}) << g.wat;
        EXPECT_TRUE(test::Lees(doel) == data) << g.wat;
    }
}

}  // namespace
}  // namespace zegelaar
