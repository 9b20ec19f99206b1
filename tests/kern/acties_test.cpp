// The pages' shared rules: proposed targets, the order of the checks and their messages,
// and the question before an existing packed file is replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "blok.h"
#include "inpakactie.h"
#include "inpakkop.h"
#include "resultaatcodes.h"
#include "scriptdialoog.h"
#include "uitpakactie.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// Compared character for character with what the page shows, so any change to the wording of the
// pack page's message must be made here too.
const std::string langeInpakMelding =
    "Het opgegeven bestand kan niet verwerkt worden.\n\nAuditfiles kunnen alleen de volgende "
    "extensies hebben: \n'.adf' voor traditionele auditfiles\n'.xaf' voor auditfiles fiancieel "
    "in XML-formaat\n'.xas' voor auditfiles in XML-formaat\n'.xaa' voor auditfiles "
    "afrekensystemen in XML-formaat\n'.xaw' voor auditfiles woningcorporaties in XML-formaat\n";
// The unpack message names two extensions per kind, the whole packed file and its first piece,
// because either one can be chosen as the source.
const std::string langeUitpakMelding =
    "Het opgegeven bestand kan niet verwerkt worden.\n\nIngepakte Auditfiles kunnen alleen de "
    "volgende extensies hebben: \n'.adc' of '.ad0' voor traditionele auditfiles\n'.xfc' of "
    "'.xf0' voor auditfiles financieel in XML-formaat\n'.xsc' of '.xs0' voor auditfiles "
    "salaris in XML-formaat\n'.xac' of '.xa0' voor auditfiles afrekensystemen in "
    "XML-formaat\n'.xwc' of '.xw0' voor auditfiles woningcorporaties in XML-formaat\n";

// The kind comes from the extension, matched without regard to case. The target keeps the stem as
// typed and adds ".pbl" only when verzending is false. For example "BOEK.XAF" gives
// "BOEK.pbl.xfc".
TEST(Inpakvoorstel, SoortEnDoelNaarDeGekozenBron) {
    test::Werkmap map;
    // Each file gets one byte so that it exists. "weg.xaf" is left out on purpose, to show that a
    // missing source still gets a target built from its name.
    for (const char* naam : {"boek.xaf", "BOEK.XAF", "notes.txt", "v.xav", "a.adf"}) {
        test::Schrijf(map / naam, {1});
    }
    struct Geval {
        const char* bron;
        bool verzending;
        const Auditfilesoort* soort;
        const char* doel;
    };
    const Geval gevallen[] = {
        {"boek.xaf", false, &XmlFinancieel, "boek.pbl.xfc"},
        {"boek.xaf", true, &XmlFinancieel, "boek.xfc"},
        {"BOEK.XAF", false, &XmlFinancieel, "BOEK.pbl.xfc"},
        {"notes.txt", false, nullptr, "notes.pbl"},
        {"v.xav", false, nullptr, "v.pbl"},
        // The target comes from the name even when the source does not open.
        {"weg.xaf", false, nullptr, "weg.pbl.xfc"},
        {"a.adf", false, &KlassiekFinancieel, "a.pbl.adc"},
    };
    for (const Geval& g : gevallen) {
        const Inpakvoorstel voorstel = StelInpakkenVoor(map / g.bron, g.verzending);
        EXPECT_EQ(voorstel.soort, g.soort) << g.bron;
        EXPECT_EQ(voorstel.doel, map / g.doel) << g.bron;
    }
    // A bare name with no folder and no known extension also gets no kind.
    EXPECT_EQ(StelInpakkenVoor("a.xa", false).soort, nullptr);
}

// The packed extension maps back to the audit extension, and a first piece ("xf0") maps back the
// same way as the whole file ("xfc"). ".pbl" stays in the stem, so "boek.pbl.xfc" becomes
// "boek.pbl.xaf". A name with no known kind loses its extension.
TEST(Uitpakvoorstel, SoortEnDoelNaarHetGekozenIngepakteBestand) {
    test::Werkmap map;
    for (const char* naam : {"boek.pbl.xfc", "boek.pbl.xf0", "BOEK.ADC", "boek.xvc", "notes.txt"}) {
        test::Schrijf(map / naam, {1});
    }
    struct Geval {
        const char* bron;
        const Auditfilesoort* soort;
        const char* doel;
    };
    const Geval gevallen[] = {
        {"boek.pbl.xfc", &XmlFinancieel, "boek.pbl.xaf"},
        {"boek.pbl.xf0", &XmlFinancieel, "boek.pbl.xaf"},
        {"BOEK.ADC", &KlassiekFinancieel, "BOEK.adf"},
        {"boek.xvc", &Voorraad, "boek.xav"},
        {"notes.txt", nullptr, "notes"},
        {"weg.pbl.xfc", nullptr, "weg.pbl.xaf"},
    };
    for (const Geval& g : gevallen) {
        const Uitpakvoorstel voorstel = StelUitpakkenVoor(map / g.bron);
        EXPECT_EQ(voorstel.soort, g.soort) << g.bron;
        EXPECT_EQ(voorstel.doel, map / g.doel) << g.bron;
    }
}

// Each refused case must end in exactly one ToonMelding and Afloop::geweigerd. An empty name and
// the unknown "a.xa" share the no-name message. A missing file and a folder share the not-found
// message, and an unknown kind gets the long list.
TEST(InpakActie, ControlesInVolgordeMetHunMelding) {
    test::Werkmap map;
    test::Schrijf(map / "notes.txt", {1});
    test::Schrijf(map / "v.xav", {1});
    test::Schrijf(map / "boek.xaf", {1, 2, 3});
    struct Geval {
        std::string bron;
        std::string doel;
        bool verzending;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"", "", false, meldingGeenNaam},
        {"a.xa", "", false, meldingGeenNaam},
        {map / "weg.xaf", map / "weg.pbl.xfc", false, meldingBestaatNiet},
        {map.Pad(), map / "x.xfc", false, meldingBestaatNiet},
        {map / "notes.txt", map / "notes.pbl", false, langeInpakMelding},
        {map / "v.xav", map / "v.pbl", false, langeInpakMelding},
        {map / "boek.xaf", map / "./boek.xaf", true,
         "Het doelbestand\n" + map / "./boek.xaf" +
             "\nis hetzelfde bestand als het bronbestand.\n\nKies een andere naam voor het "
             "doelbestand."},
    };
    for (const Geval& g : gevallen) {
        test::Scriptdialoog dialoog;
        // The target is passed by reference because Inpakken may rewrite it, as the empty-target
        // test below shows.
        std::string doel = g.doel;
        const Actieuitkomst uitkomst = Inpakken(dialoog, g.bron, doel, g.verzending);
        EXPECT_EQ(uitkomst.afloop, Afloop::geweigerd) << g.bron;
        EXPECT_EQ(dialoog.verslag, std::vector<std::string>{"ToonMelding(" + g.melding + ")"})
            << g.bron;
    }
    // After every refusal the source is still its three original bytes.
    EXPECT_EQ(test::Lees(map / "boek.xaf"), (Bytes{1, 2, 3}));
}

// Answering no must stop before anything is written and report the stop. Answering yes must
// replace the two-byte file with a real packed file, and its header's totaalIn must equal the
// source length.
TEST(InpakActie, VraagtVoordatEenBestaandDoelWordtVervangen) {
    test::Werkmap map;
    const Bytes bron = test::Tekstgegevens(4000);
    test::Schrijf(map / "boek.xaf", bron);
    test::Schrijf(map / "boek.pbl.xfc", {9, 9});
    std::string doel = map / "boek.pbl.xfc";
    const std::string vraag =
        "VraagJaNee(Het bestand\n" + doel + "\nbestaat al.\n\nMoet dit vervangen worden?)";

    // This dialogue has no scripted answers; the expectations below show that the question then
    // counts as answered no.
    test::Scriptdialoog nee;
    const Actieuitkomst geweigerd = Inpakken(nee, map / "boek.xaf", doel, false);
    EXPECT_EQ(geweigerd.afloop, Afloop::nietVervangen);
    EXPECT_EQ(nee.verslag, (std::vector<std::string>{vraag, "ToonMelding(Verwerking afgebroken)"}));
    EXPECT_EQ(test::Lees(doel), (Bytes{9, 9}));

    test::Scriptdialoog ja;
    ja.antwoorden = {true};
    const Actieuitkomst gedaan = Inpakken(ja, map / "boek.xaf", doel, false);
    EXPECT_EQ(gedaan.afloop, Afloop::uitgevoerd);
    EXPECT_EQ(gedaan.resultaat, 0);
    EXPECT_EQ(ja.verslag.front(), vraag);
    EXPECT_EQ(DecodeerKop(test::Lees(doel).data()).totaalIn, bron.size());
}

// An empty target is filled in with the proposal for verzending, "boek.xfc", not the
// "boek.pbl.xfc" that StelInpakkenVoor gives for false. The test then checks that the file was
// written under that name.
TEST(InpakActie, LeegDoelWordtHetVoorstelZonderPbl) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xaf", test::Tekstgegevens(100));
    std::string doel;
    test::Scriptdialoog dialoog;
    EXPECT_EQ(Inpakken(dialoog, map / "boek.xaf", doel, false).resultaat, 0);
    EXPECT_EQ(doel, map / "boek.xfc");
    EXPECT_TRUE(test::Bestaat(doel));
}

// Unlike the pack page, the unpack page has no same-file case here. "boek.xvc", which the proposal
// recognises as Voorraad, is still refused with the long message. No case may create the target.
TEST(UitpakActie, ControlesInVolgordeMetHunMelding) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xvc", {1});
    test::Schrijf(map / "notes.txt", {1});
    struct Geval {
        std::string bron;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"a.xf", meldingGeenNaam},
        {map / "weg.pbl.xfc", meldingBestaatNiet},
        {map / "boek.xvc", langeUitpakMelding},
        {map / "notes.txt", langeUitpakMelding},
    };
    for (const Geval& g : gevallen) {
        test::Scriptdialoog dialoog;
        std::string doel = map / "uit.xaf";
        EXPECT_EQ(Uitpakken(dialoog, g.bron, doel).afloop, Afloop::geweigerd) << g.bron;
        EXPECT_EQ(dialoog.verslag, std::vector<std::string>{"ToonMelding(" + g.melding + ")"})
            << g.bron;
        EXPECT_FALSE(test::Bestaat(map / "uit.xaf"));
    }
}

// Two blocks of noise with one yes to the offer to cut give at least the pieces xf0 and xf1. The
// source is then removed, so the result can only come from the pieces.
TEST(UitpakActie, EersteStukPaktDeHeleReeksUit) {
    test::Werkmap map;
    const Bytes bron = test::Ruis(2 * blokGrootte, 11);
    test::Schrijf(map / "boek.xaf", bron);
    std::string ingepakt = map / "boek.pbl.xfc";
    test::Scriptdialoog pak;
    pak.antwoorden = {true};
    ASSERT_EQ(Inpakken(pak, map / "boek.xaf", ingepakt, false).resultaat, 0);
    std::filesystem::remove(map / "boek.xaf");

    std::string doel;
    test::Scriptdialoog uit;
    // Starting from the first piece, the whole set is read back. The empty target becomes the
    // proposal for "boek.pbl.xf0".
    const Actieuitkomst uitkomst = Uitpakken(uit, map / "boek.pbl.xf0", doel);
    EXPECT_EQ(uitkomst.afloop, Afloop::uitgevoerd);
    EXPECT_EQ(uitkomst.resultaat, 0);
    EXPECT_EQ(doel, map / "boek.pbl.xaf");
    EXPECT_EQ(test::Lees(doel), bron);

    // A piece of the set that is being unpacked can't be the target. The refusal must leave that
    // piece byte for byte as it was.
    std::string stukAlsDoel = map / "boek.pbl.xf1";
    const Bytes stuk = test::Lees(stukAlsDoel);
    test::Scriptdialoog weiger;
    EXPECT_EQ(Uitpakken(weiger, map / "boek.pbl.xf0", stukAlsDoel).afloop, Afloop::geweigerd);
    EXPECT_EQ(test::Lees(stukAlsDoel), stuk);
}

// Uses lstat, so a link reports its own mode and not that of what it points to. The 07777 mask
// keeps the permission and set-id bits, so a leaked set-id bit would show up in the comparison.
unsigned Rechten(const std::string& pad) {
    struct stat s {};
    EXPECT_EQ(::lstat(pad.c_str(), &s), 0) << pad;
    return static_cast<unsigned>(s.st_mode) & 07777;
}

// The packed file, each piece and the unpacked file take the source's read and write bits, never
// its execute or set-id bits; a replaced target's bits are never widened.
TEST(Rechten, UitvoerKrijgtDeRechtenVanDeBron) {
    struct Geval {
        unsigned bron;
        int bestaandDoel;  // mode of a target that is replaced; -1 for none
        unsigned uitvoer;
    };
    // With no old target the output keeps only the source's read and write bits: 04755 gives 0644.
    // When a target is replaced, the output gets the bits both files share. For example 0664 with
    // an old 0640 gives 0640, and 0444 with 0644 gives 0444.
    const Geval gevallen[] = {
        {0600, -1, 0600},   {0640, -1, 0640},   {0644, -1, 0644},
        {0666, -1, 0666},   {04755, -1, 0644},  {0600, 0644, 0600},
        {0644, 0600, 0600}, {0664, 0640, 0640}, {0444, 0644, 0444},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string bron = map / "boek.xaf";
        // One and a half blocks of noise make the pack produce exactly the two pieces checked
        // below.
        const Bytes data = test::Ruis(blokGrootte + blokGrootte / 2, 5);
        test::Schrijf(bron, data);
        ASSERT_EQ(::chmod(bron.c_str(), g.bron), 0);
        std::string ingepakt = map / "boek.pbl.xfc";
        std::string uitgepakt = map / "terug.xaf";
        if (g.bestaandDoel >= 0) {
            // Both targets are made in advance with the same mode, so the packed file and the
            // unpacked file each replace an existing file.
            for (const std::string& doel : {ingepakt, uitgepakt}) {
                test::Schrijf(doel, {1});
                ASSERT_EQ(::chmod(doel.c_str(), static_cast<unsigned>(g.bestaandDoel)), 0);
            }
        }
        const std::string naam = std::to_string(g.bron) + "/" + std::to_string(g.bestaandDoel);
        test::Scriptdialoog pak;
        // Yes to every question the pack may ask: replacing the existing target and cutting into
        // pieces.
        pak.antwoorden = {true, true};
        ASSERT_EQ(Inpakken(pak, bron, ingepakt, false).resultaat, 0) << naam;
        EXPECT_EQ(Rechten(ingepakt), g.uitvoer) << naam;
        EXPECT_EQ(Rechten(map / "boek.pbl.xf0"), g.uitvoer) << naam;
        EXPECT_EQ(Rechten(map / "boek.pbl.xf1"), g.uitvoer) << naam;
        test::Scriptdialoog uit;
        uit.antwoorden = {true};
        ASSERT_EQ(Uitpakken(uit, ingepakt, uitgepakt).resultaat, 0) << naam;
        EXPECT_EQ(Rechten(uitgepakt), g.uitvoer) << naam;
        EXPECT_EQ(test::Lees(uitgepakt), data) << naam;
        // Packing and unpacking must never change the source's own mode.
        EXPECT_EQ(Rechten(bron), g.bron) << naam;
    }
}

// A target name held by a link is taken, whatever the link points to: the question comes,
// "nee" changes nothing, and "ja" replaces the link itself while what it points to stays.
TEST(Koppelingen, DoelDatEenKoppelingIsWordtGevraagdEnZelfVervangen) {
    // wijstNaar "doel" is handled specially below: the link then points at its own path, which
    // makes a loop.
    struct Geval {
        const char* wat;
        const char* wijstNaar;  // relative to the folder
        bool inpakken;
    };
    const Geval gevallen[] = {
        {"naar een bestand", "anders.bin", true}, {"nergens heen", "weg.bin", true},
        {"naar zichzelf", "doel", true},          {"naar een bestand", "anders.bin", false},
        {"nergens heen", "weg.bin", false},       {"naar zichzelf", "doel", false},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const Bytes data = test::Tekstgegevens(3000, 4);
        test::Schrijf(map / "boek.xaf", data);
        std::string ingepakt = map / "boek.pbl.xfc";
        test::Scriptdialoog voorbereiding;
        ASSERT_EQ(Inpakken(voorbereiding, map / "boek.xaf", ingepakt, false).resultaat, 0);
        test::Schrijf(map / "anders.bin", {5, 6, 7});
        const std::string doel = g.inpakken ? map / "doel.pbl.xfc" : map / "doel.xaf";
        std::filesystem::create_symlink(std::string(g.wijstNaar) == "doel" ? doel : g.wijstNaar,
                                        doel);
        const std::string naam = std::string(g.wat) + (g.inpakken ? " (inpakken)" : " (uitpakken)");
        const std::string vraag =
            "VraagJaNee(Het bestand\n" + doel + "\nbestaat al.\n\nMoet dit vervangen worden?)";
        const auto Voer = [&](test::Scriptdialoog& dialoog) {
            std::string d = doel;
            return g.inpakken ? Inpakken(dialoog, map / "boek.xaf", d, false)
                              : Uitpakken(dialoog, ingepakt, d);
        };

        test::Scriptdialoog nee;
        // The pack page stops before the engine; the unpack engine itself asks.
        const Actieuitkomst geweigerd = Voer(nee);
        // The pack page returns nietVervangen with result 0, while the unpack action reports
        // uitgevoerd with the engine's uitpakNietVervangen code. In both cases the link must still
        // be there.
        EXPECT_EQ(geweigerd.afloop, g.inpakken ? Afloop::nietVervangen : Afloop::uitgevoerd)
            << naam;
        EXPECT_EQ(geweigerd.resultaat, g.inpakken ? 0 : uitpakNietVervangen) << naam;
        ASSERT_FALSE(nee.verslag.empty()) << naam;
        EXPECT_EQ(nee.verslag.front(), vraag) << naam;
        EXPECT_TRUE(std::filesystem::is_symlink(doel)) << naam;

        test::Scriptdialoog ja;
        ja.antwoorden = {true};
        const Actieuitkomst gedaan = Voer(ja);
        EXPECT_EQ(gedaan.resultaat, 0) << naam;
        // After yes, the name holds an ordinary file, so the link itself was replaced and not
        // followed.
        EXPECT_FALSE(std::filesystem::is_symlink(doel)) << naam;
        EXPECT_TRUE(std::filesystem::is_regular_file(doel)) << naam;
        if (!g.inpakken) {
            EXPECT_EQ(test::Lees(doel), data) << naam;
        }
        // What the link pointed to is untouched, and the dangling link's destination was never
        // created by writing through it.
        EXPECT_EQ(test::Lees(map / "anders.bin"), (Bytes{5, 6, 7})) << naam;
        EXPECT_FALSE(test::Bestaat(map / "weg.bin")) << naam;
    }
}

}  // namespace
}  // namespace zegelaar
