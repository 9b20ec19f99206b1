// The unpack engine: single packed files and piece sets, the header test, the replace
// question, damaged and incomplete input, and what stays on disk.
#include "uitpakken.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "auditfilesoort.h"
#include "blok.h"
#include "inpakken.h"
#include "inpakkop.h"
#include "pakhulp.h"
#include "scriptdialoog.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// The single message expected for every broken stream below: a wrong check value, truncation, a
// header alone, a dictionary request and a piece missing from the middle.
constexpr const char* decompressieFout = "Fout bij decompressie";

// Fixes the kind to XmlFinancieel. An empty `stukPatroon` makes the engine read the source as one
// file, as the test at NaamOpNulZonderPatroonIsEenBestand shows.
int Uitpakken(test::Scriptdialoog& dialoog, const std::string& bron, const std::string& doel,
              std::string_view stukPatroon = "") {
    return UitpakkenBestand(dialoog, bron, doel, XmlFinancieel.kenmerk, stukPatroon);
}

// A packed file (header and zlib stream) of exactly `lengte` bytes, made from noise.
Bytes IngepaktVanLengte(std::size_t lengte, Bytes& bron) {
    // Starts 100 bytes short of the target. After each try, n moves by the gap between the
    // stream's length plus header and `lengte`, for at most 20 tries.
    std::size_t n = lengte - kopGrootte - 100;
    for (int poging = 0; poging < 20; ++poging) {
        // `bron` is overwritten on every try, so on success the caller holds the exact source of
        // the returned stream.
        bron = test::Ruis(n, 9);
        uLongf z = compressBound(static_cast<uLong>(n));
        Bytes stroom(z);
        compress2(stroom.data(), &z, bron.data(), static_cast<uLong>(n), 8);
        stroom.resize(z);
        // Only an exact match is accepted. The header carries the 12-byte kenmerk, version 2 and
        // the source size.
        if (z + kopGrootte == lengte) {
            InpakKop kop;
            std::memcpy(kop.kenmerk.data(), XmlFinancieel.kenmerk.data(), 12);
            kop.versie = 2;
            kop.bronGrootte = static_cast<std::int32_t>(n);
            const Kopbytes k = CodeerKop(kop);
            Bytes alles(k.begin(), k.end());
            alles.insert(alles.end(), stroom.begin(), stroom.end());
            return alles;
        }
        // For example, if the stream plus header ends 3 bytes short of `lengte`, the next try uses
        // 3 more source bytes. Unsigned wraparound gives the same result when the stream
        // overshoots.
        n = n + lengte - (z + kopGrootte);
    }
    // After 20 misses the test is marked failed and returns no bytes, so the caller's size
    // assertion stops it.
    ADD_FAILURE() << "geen lengte " << lengte;
    return {};
}

// Pins the whole dialogue of a small unpack: the window opens with a range of 0 to 100, the work
// runs inside the wait cursor, the position reaches 100 twice, and the engine waits for Close.
TEST(Uitpakken, GesprekVanEenKleineUitpak) {
    test::Werkmap map;
    const std::string ingepakt = test::PakIn(map, test::Tekstgegevens(1000));
    test::Scriptdialoog dialoog;
    ASSERT_EQ(Uitpakken(dialoog, ingepakt, map / "terug.xaf"), 0);
    const std::vector<std::string> verwacht = {
        "Open",
        "ZetBereik(0,100)",
        "SetWindowText(Uitpakken Auditfile)",
        "ZetStatus(Bezig...)",
        "BeginWachtcursor",
        "ZetPositie(100)",
        "EindigWachtcursor",
        "ZetPositie(100)",
        "ZetStatus(Klaar. Klik op 'Sluiten' om verder te gaan)",
        "ActiveerSluiten",
        "IsSluitenGekozen",
        "Sluit",
    };
    EXPECT_EQ(dialoog.verslag, verwacht);
}

// For a 250-byte source the recorded positions are exactly 125 and then 100.
TEST(Uitpakken, VoortgangVanEenBronVan250Bytes) {
    test::Werkmap map;
    const std::string ingepakt = test::PakIn(map, test::Tekstgegevens(250));
    test::Scriptdialoog dialoog;
    ASSERT_EQ(Uitpakken(dialoog, ingepakt, map / "terug.xaf"), 0);
    const std::vector<std::int32_t> verwacht = {125, 100};
    EXPECT_EQ(dialoog.posities, verwacht);
}

// Every refusal (a file packed for sending, another kind's kenmerk, a file of 75 bytes) must
// return 999 with the error as the only dialogue entry. No window opens and the existing target
// keeps its bytes.
TEST(Uitpakken, KopWordtGeweigerdVoordatIetsGebeurt) {
    const std::string fout =
        "ToonFout(Uitpakken niet mogelijk|Het bestand is versleuteld voor "
        "verzending naar de Tolvaart\nof het bestand is beschadigd.)";
    struct Geval {
        const char* wat;
        bool voorVerzending;
        std::string_view kenmerk;
        std::size_t afkappen;  // keep only this many bytes, 0 for all
    };
    const Geval gevallen[] = {
        {"voor verzending", true, XmlFinancieel.kenmerk, 0},
        {"andere soort", false, KlassiekFinancieel.kenmerk, 0},
        {"korter dan de kop", false, XmlFinancieel.kenmerk, 75},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string ingepakt = test::PakIn(map, test::Tekstgegevens(5000), g.voorVerzending);
        if (g.afkappen) {
            std::filesystem::resize_file(ingepakt, g.afkappen);
        }
        test::Schrijf(map / "terug.xaf", {7, 7, 7});
        test::Scriptdialoog dialoog;
        EXPECT_EQ(UitpakkenBestand(dialoog, ingepakt, map / "terug.xaf", g.kenmerk, ""), 999)
            << g.wat;
        EXPECT_EQ(dialoog.verslag, std::vector<std::string>{fout}) << g.wat;
        EXPECT_EQ(test::Lees(map / "terug.xaf"), (Bytes{7, 7, 7})) << g.wat;
    }
}

// With no answers queued the dialogue says no: the engine returns 18, reports the abort and leaves
// the target as it was. Only a yes replaces it with the source.
TEST(Uitpakken, BestaandDoelAlleenNaJa) {
    test::Werkmap map;
    const Bytes bron = test::Tekstgegevens(5000);
    const std::string ingepakt = test::PakIn(map, bron);
    test::Schrijf(map / "terug.xaf", {1, 2});

    test::Scriptdialoog nee;
    EXPECT_EQ(Uitpakken(nee, ingepakt, map / "terug.xaf"), 18);
    const std::vector<std::string> verwacht = {"VraagJaNee(Het bestand\n" + map / "terug.xaf" +
                                                   "\nbestaat al.\n\nMoet dit vervangen worden?)",
                                               "ToonMelding(Verwerking afgebroken)"};
    EXPECT_EQ(nee.verslag, verwacht);
    EXPECT_EQ(test::Lees(map / "terug.xaf"), (Bytes{1, 2}));

    test::Scriptdialoog ja;
    ja.antwoorden = {true};
    EXPECT_EQ(Uitpakken(ja, ingepakt, map / "terug.xaf"), 0);
    EXPECT_EQ(test::Lees(map / "terug.xaf"), bron);
}

// A stream that is not whole leaves no audit file: not under the target's name, where an
// existing audit file that the user agreed to replace stays as it was, and not beside it.
TEST(Uitpakken, BeschadigdeOfOnvolledigeStroomIsEenFout) {
    const Bytes bron = test::Tekstgegevens(3 * blokGrootte + 5);
    struct Geval {
        const char* wat;
        int byteVanafEind;     // byte flipped, counted from the end; 0 for none
        std::size_t inkorten;  // bytes cut off the end
        bool bestaandDoel;     // a good audit file stands under the target's name
    };
    const Geval gevallen[] = {
        {"controlegetal klopt niet", 1, 0, false},
        {"controlegetal klopt niet, over een bestaand doel", 1, 0, true},
        {"afgekapt", 0, 20, false},
        {"afgekapt, over een bestaand doel", 0, 20, true},
        {"alleen de kop", 0, 0, false},
    };
    // A different, valid audit file that stands under the target's name in the cases that say so.
    const Bytes oud = test::Tekstgegevens(2 * blokGrootte, 9);
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string ingepakt = test::PakIn(map, bron);
        Bytes b = test::Lees(ingepakt);
        if (g.byteVanafEind) {
            // With 1, the last byte of the file is flipped. That byte lies in the zlib stream's
            // trailing Adler-32, so only the check value fails.
            b[b.size() - static_cast<std::size_t>(g.byteVanafEind)] ^= 0x55;
        }
        // The header-only case keeps exactly kopGrootte bytes, which leaves an empty stream after
        // a valid header.
        b.resize(std::string(g.wat) == "alleen de kop" ? kopGrootte : b.size() - g.inkorten);
        test::Schrijf(ingepakt, b);
        if (g.bestaandDoel) {
            test::Schrijf(map / "terug.xaf", oud);
        }
        test::Scriptdialoog dialoog;
        // A queued yes lets the cases with an existing target get past the replace question and
        // reach decompression.
        dialoog.antwoorden = {true};
        EXPECT_EQ(Uitpakken(dialoog, ingepakt, map / "terug.xaf"), 205) << g.wat;
        EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{decompressieFout}) << g.wat;
        if (g.bestaandDoel) {
            EXPECT_EQ(test::Lees(map / "terug.xaf"), oud) << g.wat;
        } else {
            EXPECT_FALSE(test::Bestaat(map / "terug.xaf")) << g.wat;
        }
        // Even after a failure, no temporary file remains, every window that was opened is closed,
        // and the wait cursor calls are balanced.
        EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{}) << g.wat;
        EXPECT_EQ(dialoog.openVensters, 0) << g.wat;
        EXPECT_EQ(dialoog.wachtDiepte, 0) << g.wat;
    }
}

// The stream is built with a preset dictionary, so inflating it asks for that dictionary. The
// engine must treat that as a decompression failure.
TEST(Uitpakken, StroomDieEenWoordenboekVraagtIsEenFout) {
    test::Werkmap map;
    const Bytes data = test::Tekstgegevens(4000);
    z_stream s{};
    ASSERT_EQ(deflateInit(&s, 8), Z_OK);
    const char woordenboek[] = "<Journal><Line><Amount>";
    deflateSetDictionary(&s, reinterpret_cast<const Bytef*>(woordenboek), sizeof woordenboek);
    Bytes stroom(8000);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = stroom.data();
    s.avail_out = static_cast<uInt>(stroom.size());
    // Reaching Z_STREAM_END also proves that the 8000-byte output buffer was large enough.
    ASSERT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    stroom.resize(s.total_out);
    deflateEnd(&s);

    InpakKop kop;
    std::memcpy(kop.kenmerk.data(), XmlFinancieel.kenmerk.data(), 12);
    kop.versie = 2;
    kop.bronGrootte = static_cast<std::int32_t>(data.size());
    const Kopbytes k = CodeerKop(kop);
    Bytes bestand(k.begin(), k.end());
    bestand.insert(bestand.end(), stroom.begin(), stroom.end());
    test::Schrijf(map / "boek.pbl.xfc", bestand);

    test::Scriptdialoog dialoog;
    EXPECT_EQ(Uitpakken(dialoog, map / "boek.pbl.xfc", map / "terug.xaf"), 205);
    EXPECT_EQ(dialoog.Meldingen(), std::vector<std::string>{decompressieFout});
    EXPECT_FALSE(test::Bestaat(map / "terug.xaf"));
    EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
}

// The ".xf%d" pattern makes the engine look for the pieces xf0, xf1, and so on up to xf12, in
// order. No progress position may exceed 100.
TEST(Uitpakken, StukkenWordenOpVolgordeGelezen) {
    test::Werkmap map;
    const Bytes bron = test::Ruis(12 * blokGrootte, 3);  // packs into 13 pieces: xf0 to xf12
    const std::string ingepakt = test::PakIn(map, bron, false, true);
    ASSERT_TRUE(test::Bestaat(map / "boek.pbl.xf12"));
    test::Scriptdialoog dialoog;
    ASSERT_EQ(Uitpakken(dialoog, map / "boek.pbl.xf0", map / "terug.xaf", ".xf%d"), 0);
    EXPECT_EQ(test::Lees(map / "terug.xaf"), bron);
    for (const std::int32_t positie : dialoog.posities) {
        EXPECT_LE(positie, 100);
    }

    // A piece missing from the middle of the set: the file is not whole, and the whole audit
    // file unpacked before stays as it was.
    std::filesystem::remove(map / "boek.pbl.xf5");
    test::Scriptdialoog zonder;
    zonder.antwoorden = {true};
    // A gap in the set is a stream failure (205), not an open failure. The previously unpacked
    // file is unchanged and no temporary file is left.
    EXPECT_EQ(Uitpakken(zonder, map / "boek.pbl.xf0", map / "terug.xaf", ".xf%d"), 205);
    EXPECT_EQ(zonder.Meldingen(), std::vector<std::string>{decompressieFout});
    EXPECT_EQ(test::Lees(map / "terug.xaf"), bron);
    EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
}

// A directory standing where piece xf1 should be cannot be opened. The engine returns 17, names
// that piece in its message and writes nothing.
TEST(Uitpakken, StukDatNietGeopendKanWordenWordtGenoemd) {
    test::Werkmap map;
    const Bytes bron = test::Ruis(3 * blokGrootte, 4);
    test::PakIn(map, bron, false, true);
    std::filesystem::remove(map / "boek.pbl.xf1");
    std::filesystem::create_directory(map / "boek.pbl.xf1");
    test::Scriptdialoog dialoog;
    EXPECT_EQ(Uitpakken(dialoog, map / "boek.pbl.xf0", map / "terug.xaf", ".xf%d"), 17);
    EXPECT_EQ(dialoog.Meldingen(),
              std::vector<std::string>{"Diskettebestand\n" + map / "boek.pbl.xf1" +
                                       "\nkan niet geopend worden."});
    EXPECT_FALSE(test::Bestaat(map / "terug.xaf"));
    EXPECT_EQ(test::TijdelijkeBestanden(map.Pad()), std::vector<std::string>{});
}

// The packed data is exactly two blocks long, so both the single file and the last piece end on a
// block boundary.
TEST(Uitpakken, LaatsteStukPreciesEenBlok) {
    test::Werkmap map;
    Bytes bron;
    const Bytes ingepakt = IngepaktVanLengte(2 * blokGrootte, bron);
    ASSERT_EQ(ingepakt.size(), 2 * blokGrootte);
    // As one file whose size is a multiple of the block.
    test::Schrijf(map / "heel.pbl.xfc", ingepakt);
    test::Scriptdialoog heel;
    EXPECT_EQ(Uitpakken(heel, map / "heel.pbl.xfc", map / "heel.xaf"), 0);
    EXPECT_EQ(test::Lees(map / "heel.xaf"), bron);
    // As two full pieces: the engine looks for a third, finds none and ends normally.
    test::Schrijf(map / "boek.pbl.xf0", Bytes(ingepakt.begin(), ingepakt.begin() + blokGrootte));
    test::Schrijf(map / "boek.pbl.xf1", Bytes(ingepakt.begin() + blokGrootte, ingepakt.end()));
    test::Scriptdialoog stukken;
    EXPECT_EQ(Uitpakken(stukken, map / "boek.pbl.xf0", map / "terug.xaf", ".xf%d"), 0);
    EXPECT_EQ(test::Lees(map / "terug.xaf"), bron);
}

// Without a pattern, a name ending in xf0 is still one whole file. The junk in los.xf1 beside it
// is never read.
TEST(Uitpakken, NaamOpNulZonderPatroonIsEenBestand) {
    test::Werkmap map;
    const Bytes bron = test::Tekstgegevens(7000);
    const std::string ingepakt = test::PakIn(map, bron);
    std::filesystem::copy_file(ingepakt, map / "los.xf0");
    test::Schrijf(map / "los.xf1", {1, 2, 3});
    test::Scriptdialoog dialoog;
    EXPECT_EQ(Uitpakken(dialoog, map / "los.xf0", map / "terug.xaf", ""), 0);
    EXPECT_EQ(test::Lees(map / "terug.xaf"), bron);
}

// A target that is the source or another piece of the set, even written with "./", is refused with
// 19 despite a yes answer, and both pieces keep their bytes.
TEST(Uitpakken, DoelDatDeBronOfEenStukIsWordtGeweigerd) {
    test::Werkmap map;
    const Bytes bron = test::Ruis(2 * blokGrootte, 5);
    test::PakIn(map, bron, false, true);
    const Bytes stuk0 = test::Lees(map / "boek.pbl.xf0");
    const Bytes stuk1 = test::Lees(map / "boek.pbl.xf1");
    for (const char* doel : {"boek.pbl.xf0", "./boek.pbl.xf1"}) {
        test::Scriptdialoog dialoog;
        dialoog.antwoorden = {true};
        EXPECT_EQ(Uitpakken(dialoog, map / "boek.pbl.xf0", map / doel, ".xf%d"), 19) << doel;
        ASSERT_EQ(dialoog.Meldingen().size(), 1u);
        EXPECT_NE(dialoog.Meldingen()[0].find("hetzelfde bestand"), std::string::npos);
        EXPECT_EQ(test::Lees(map / "boek.pbl.xf0"), stuk0);
        EXPECT_EQ(test::Lees(map / "boek.pbl.xf1"), stuk1);
    }
}

}  // namespace
}  // namespace zegelaar
