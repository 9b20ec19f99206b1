// The header verdict that the unpacker, `info` and `controleer` share: magic, sending marks,
// version, and the checksum's hexadecimal form.
#include "kopoordeel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "auditfilesoort.h"

namespace zegelaar {
namespace {

// Builds a header with only the fields the verdict reads; the mark is copied up to the array's
// length and any longer text is cut off.
InpakKop Kop(std::string_view kenmerk, std::uint8_t voorVerzending, std::uint32_t toeval,
             std::int32_t vulbytes, std::uint8_t versie = kopVersie) {
    InpakKop kop;
    std::memcpy(kop.kenmerk.data(), kenmerk.data(), std::min(kenmerk.size(), kop.kenmerk.size()));
    kop.voorVerzending = voorVerzending;
    kop.toevalsWoord = toeval;
    kop.aantalVulbytes = vulbytes;
    kop.versie = versie;
    return kop;
}

TEST(Kopoordeel, MerktekensVoorVerzendingMoetenElkaarBevestigen) {
    struct Geval {
        const char* wat;
        InpakKop kop;
        bool uitpakbaar;
        bool voorVerzending;
        bool tegenstrijdig;
    };
    const std::string_view xfc = XmlFinancieel.kenmerk;
    // 0x1234F8 has bit 3 set and 0x1234F7 has it clear, so these two words switch the sending bit
    // on and off. A file is marked for sending only when the byte is 1, bit 3 is set and filler is
    // present; any partial mix is contradictory, and filler without marks still unpacks.
    const Geval gevallen[] = {
        {"gewoon", Kop(xfc, 0, 0x1234F7, 0), true, false, false},
        {"voor verzending", Kop(xfc, 1, 0x1234F8, 5), false, true, false},
        {"alleen de byte", Kop(xfc, 1, 0x1234F7, 5), false, false, true},
        {"alleen de bit", Kop(xfc, 0, 0x8, 0), false, false, true},
        {"beide merktekens, geen vulbytes", Kop(xfc, 1, 0x8, 0), false, false, true},
        {"vulbytes zonder merktekens", Kop(xfc, 0, 0, 5), true, false, true},
        {"voorVerzending 2", Kop(xfc, 2, 0x8, 5), false, false, true},
        {"versie 1", Kop(xfc, 0, 0, 0, 1), false, false, false},
        {"ander kenmerk", Kop(KlassiekFinancieel.kenmerk, 0, 0, 0), false, false, false},
        {"alleen de eerste zes tekens tellen", Kop("AXC003------", 0, 0, 0), true, false, false},
    };
    for (const Geval& g : gevallen) {
        const Kopoordeel oordeel = BeoordeelKop(g.kop, xfc);
        EXPECT_EQ(oordeel.Uitpakbaar(), g.uitpakbaar) << g.wat;
        EXPECT_EQ(oordeel.voorVerzending, g.voorVerzending) << g.wat;
        EXPECT_EQ(oordeel.Tegenstrijdig(), g.tegenstrijdig) << g.wat;
    }
}

TEST(Kopoordeel, NoemtDeSoortWaarvanHetKenmerkIs) {
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        // An empty expected mark is given, so only the recognition of the kind is judged.
        const Kopoordeel oordeel = BeoordeelKop(Kop(soort->kenmerk, 0, 0, 0), {});
        // kenmerkVan names the kind whose mark the header carries, but only for kinds that
        // IsVerwerkbaar accepts, and stays null for all others.
        EXPECT_EQ(oordeel.kenmerkVan, IsVerwerkbaar(*soort) ? soort : nullptr)
            << soort->weergaveNaam;
    }
    EXPECT_EQ(BeoordeelKop(Kop("PK\x03\x04", 0, 0, 0), {}).kenmerkVan, nullptr);
    // With an empty expected mark the mark never counts as right, even for a known kind.
    EXPECT_FALSE(BeoordeelKop(Kop(XmlFinancieel.kenmerk, 0, 0, 0), {}).kenmerkKlopt);
}

TEST(Kopoordeel, LeesKopWilEenHeleKop) {
    InpakKop kop = Kop(XmlFinancieel.kenmerk, 1, 0x8, 5);
    kop.adler32 = 0xDEADBEEF;
    const Kopbytes bytes = CodeerKop(kop);
    // Files of no bytes, one byte short of a header, exactly a header, and a header with nine 0x55
    // bytes behind it.
    for (const std::size_t lengte : {std::size_t{0}, kopGrootte - 1, kopGrootte, kopGrootte + 9}) {
        std::FILE* bestand = std::tmpfile();
        ASSERT_NE(bestand, nullptr);
        for (std::size_t i = 0; i < lengte; ++i) {
            std::fputc(i < kopGrootte ? bytes[i] : 0x55, bestand);
        }
        std::rewind(bestand);
        const std::optional<InpakKop> gelezen = LeesKop(bestand);
        std::fclose(bestand);
        // Only a whole header is read; the extra bytes are ignored, and encoding the result again
        // gives the same bytes, checksum included.
        ASSERT_EQ(gelezen.has_value(), lengte >= kopGrootte) << lengte;
        if (gelezen) {
            EXPECT_EQ(CodeerKop(*gelezen), bytes) << lengte;
        }
    }
}

TEST(Kopoordeel, HexSchrijftAchtKleineCijfers) {
    struct Geval {
        std::uint32_t woord;
        const char* tekst;
    };
    // Always eight lowercase digits, with leading zeros, from 0 up to the largest 32-bit word.
    const Geval gevallen[] = {
        {0, "00000000"}, {1, "00000001"}, {0xDEADBEEF, "deadbeef"}, {0xFFFFFFFF, "ffffffff"}};
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Hex(g.woord), g.tekst) << g.woord;
    }
}

}  // namespace
}  // namespace zegelaar
