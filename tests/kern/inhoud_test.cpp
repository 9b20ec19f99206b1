// The content reader over generated audit files: the summary of every version and quirk, from
// the file and from its packed stream; each fault's findings; exact amounts; and the bound on
// what a summary reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "auditfilegenerator.h"
#include "bedrag.h"
#include "bestandstoegang.h"
#include "bufferrij.h"
#include "bytebronnen.h"
#include "inhoudscontrole.h"
#include "inhoudscontroleren.h"
#include "inhoudsregel.h"
#include "pakhulp.h"
#include "proefauditfile.h"
#include "werkmap.h"

namespace zegelaar {

// gtest uses this printer when a comparison of findings fails, for a single finding or a vector of
// them. It shows the severity in the report's own words and then the text, not raw bytes.
void PrintTo(const Bevinding& b, std::ostream* uit) {
    *uit << (b.ernst == Bevinding::Ernst::fout ? "fout: " : "let op: ") << b.tekst;
}

namespace {

using gereedschap::MaakProefauditfile;
using gereedschap::Proeffout;
using gereedschap::Proefopties;
using gereedschap::Proefversie;
using Ernst = Bevinding::Ernst;

// Copies the characters byte for byte. The generator returns text, while the writing and packing
// helpers take bytes.
test::Bytes AlsBytes(const std::string& tekst) {
    return test::Bytes(tekst.begin(), tekst.end());
}

// Runs the full content check on a plain file. The parser made here is a temporary that lives
// until the end of the full expression, so it lasts for the whole call.
Inhoudsverslag Controleer(const std::string& pad) {
    Bestandsbron bron(OpenOmTeLezen(pad));
    return ControleerInhoud(bron, *MaakXmlParser());
}

// The accented letters are written as UTF-8 escapes, so the expected bytes do not depend on how
// the source file is saved.
const std::string cafe = "Caf\xc3\xa9 \xc3\x89\xc3\xa9n B.V.";  // "Café Één B.V."
// The same name with typographic single quotes, three UTF-8 bytes each. ISO-8859-1 has no such
// characters and windows-1252 has, which is why this name goes with the windows-1252 case.
const std::string cafeQuotes = "Caf\xc3\xa9 \xe2\x80\x98\xc3\x89\xc3\xa9n\xe2\x80\x99 B.V.";

// Each generator variant is read twice: once from the plain file and once from its packed form.
// Both reads must give one and the same summary.
TEST(Inhoud, OverzichtVanElkeVersieEnEigenaardigheid) {
    struct Geval {
        const char* wat;
        Proefopties opties;
        const char* formaat;
        const char* versie;
        const char* codering;
        std::optional<std::string> bedrijfsnaam;  // formats read by their header alone have none
        std::optional<std::string> bedrijfsid;
        std::optional<std::string> valuta;
    };
    // Starts from default options and lets a lambda change only what the row needs. A row with
    // `{}` keeps the defaults, which give XAF 3.2.
    const auto met = [](auto wijzig) {
        Proefopties o;
        wijzig(o);
        return o;
    };
    // Rows for version 2 and for the unknown format expect no company name or id, because those
    // formats are read by their header alone.
    const Geval gevallen[] = {
        {"3.1", met([](Proefopties& o) { o.versie = Proefversie::xaf31; }), "XAF", "3.1", "UTF-8",
         "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"3.2", {}, "XAF", "3.2", "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"3.2.1", met([](Proefopties& o) { o.versie = Proefversie::xaf321; }), "XAF", "3.2.1",
         "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"4.0", met([](Proefopties& o) { o.versie = Proefversie::xaf40; }), "XAF", "4.0", "UTF-8",
         "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"4.0 korte naamruimte", met([](Proefopties& o) { o.versie = Proefversie::xaf40kort; }),
         "XAF", "4.0", "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"2", met([](Proefopties& o) { o.versie = Proefversie::xaf2; }), "XAF", "2", "UTF-8",
         std::nullopt, std::nullopt, "EUR"},
        {"onbekend", met([](Proefopties& o) { o.versie = Proefversie::onbekend; }), "loonaangifte",
         "onbekende versie", "UTF-8", std::nullopt, std::nullopt, "EUR"},
        {"Latin-1", met([](Proefopties& o) {
             // The expected name is the UTF-8 text `cafe`. The summary must therefore hold the
             // name as UTF-8, whatever encoding the file declared.
             o.codering = "ISO-8859-1";
             o.bedrijfsnaam = cafe;
         }),
         "XAF", "3.2", "ISO-8859-1", cafe, "30123456", "EUR"},
        {"windows-1252", met([](Proefopties& o) {
             o.codering = "windows-1252";
             o.bedrijfsnaam = cafeQuotes;
         }),
         "XAF", "3.2", "windows-1252", cafeQuotes, "30123456", "EUR"},
        {"teken, CR LF, geen declaratie, commentaar", met([](Proefopties& o) {
             o.byteVolgordeTeken = true;
             o.crlf = true;
             // An empty encoding drops the XML declaration. The expected encoding is still UTF-8,
             // because that is what the summary reports when nothing is declared.
             o.codering = "";
             o.commentaarVooraf = true;
         }),
         "XAF", "3.2", "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"kop door elkaar, totalen achteraan", met([](Proefopties& o) {
             // Shuffled header fields must not change any summary field. Neither may totals placed
             // after the journals.
             o.kopVeldenDoorElkaar = true;
             o.totalenNaDagboeken = true;
         }),
         "XAF", "3.2", "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", "EUR"},
        {"zonder valuta", met([](Proefopties& o) { o.zonderValutaEnVersie = true; }), "XAF", "3.2",
         "UTF-8", "Houtvast Installatietechniek B.V.", "30123456", std::nullopt},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        const std::string xml = MaakProefauditfile(g.opties);
        const std::string ingepakt = test::PakIn(map, AlsBytes(xml));
        // The plain boek.xaf in the work folder and the packed file from PakIn go through the same
        // assertions.
        for (const std::string& pad : {map / "boek.xaf", ingepakt}) {
            const Inhoudsoverzicht o = LeesOverzichtVan(pad);
            // The trace names the case and the path, because every assertion in this loop is the
            // same for all cases.
            SCOPED_TRACE(std::string(g.wat) + " uit " + pad);
            EXPECT_EQ(o.toestand, Inhoudsoverzicht::Toestand::gelezen);
            EXPECT_EQ(o.formaat, g.formaat);
            EXPECT_EQ(o.versie, g.versie);
            EXPECT_EQ(o.codering, g.codering);
            EXPECT_EQ(o.bedrijfsnaam, g.bedrijfsnaam);
            EXPECT_EQ(o.bedrijfsid, g.bedrijfsid);
            EXPECT_EQ(o.valuta, g.valuta);
            // These fields are alike for every variant, so they are checked outside the table.
            EXPECT_EQ(o.boekjaar, "2025");
            EXPECT_EQ(o.begindatum, "2025-01-01");
            EXPECT_EQ(o.einddatum, "2025-12-31");
            EXPECT_EQ(o.software, "Boekhouder Online");
            EXPECT_EQ(o.aangemaakt, "2026-01-16");
            // The raw header pairs are searched, not indexed, so the shuffled-header case still
            // finds fiscalYear.
            const std::pair<std::string, std::string> jaar{"fiscalYear", "2025"};
            EXPECT_NE(std::find(o.kopvelden.begin(), o.kopvelden.end(), jaar), o.kopvelden.end());
        }
    }
}

// The summary line joins its parts with a middle dot, written as the UTF-8 escape `\xc2\xb7`.
TEST(Inhoud, Inhoudsregel) {
    test::Werkmap map;
    const std::string goed = test::PakIn(map, AlsBytes(MaakProefauditfile({})));
    Proefopties kaal;
    // Without currency and version, the software name also comes without its version. The expected
    // line ends in "Boekhouder Online" instead of "Boekhouder Online 7.4.2".
    kaal.zonderValutaEnVersie = true;
    test::Schrijf(map / "kaal.xaf", AlsBytes(MaakProefauditfile(kaal)));
    test::Schrijf(map / "ruis.xaf", test::Ruis(5000));
    test::Schrijf(map / "kapot.xfc", test::Lees(goed));
    // Only the first 90 bytes of the packed file are kept, so its content cannot be read. It must
    // give the same line as a path that does not exist at all.
    test::Bytes kapot = test::Lees(goed);
    kapot.resize(90);
    test::Schrijf(map / "kapot.xfc", kapot);
    test::Schrijf(map / "klassiek.adf", AlsBytes(gereedschap::MaakKlassiekeProef()));
    // Random bytes give "geen auditfile in XML", which is a different line from the "inhoud niet
    // te lezen" of an unreadable or missing file.
    const std::pair<std::string, std::string> gevallen[] = {
        {goed,
         "Houtvast Installatietechniek B.V. \xc2\xb7 boekjaar 2025 (2025-01-01 t/m 2025-12-31) "
         "\xc2\xb7 XAF 3.2 \xc2\xb7 Boekhouder Online 7.4.2"},
        {map / "kaal.xaf",
         "Houtvast Installatietechniek B.V. \xc2\xb7 boekjaar 2025 (2025-01-01 t/m 2025-12-31) "
         "\xc2\xb7 XAF 3.2 \xc2\xb7 Boekhouder Online"},
        {map / "klassiek.adf",
         cafe +
             " \xc2\xb7 boekjaar 2025 \xc2\xb7 ADF CLAIR1.00.00 \xc2\xb7 Boekhouder Klassiek 2.1"},
        {map / "ruis.xaf", "geen auditfile in XML"},
        {map / "kapot.xfc", "inhoud niet te lezen"},
        {map / "bestaat-niet.xfc", "inhoud niet te lezen"},
    };
    // The path is printed with any mismatch, since several rows share the same expected line.
    for (const auto& [pad, regel] : gevallen) {
        EXPECT_EQ(Inhoudsregel(pad), regel) << pad;
    }
}

// A declared encoding the parser cannot read leaves the file unread, not judged: the summary
// line says so and the full check names the encoding, from the file and from its stream.
TEST(Inhoud, CoderingDieDeLezerNietKent) {
    struct Geval {
        const char* codering;
        const char* melding;  // expat's own words
    };
    const Geval gevallen[] = {
        {"EBCDIC-XYZ", "unknown encoding"},
        // A two-byte encoding declared over one-byte text.
        {"UTF-16", "encoding specified in XML declaration is incorrect"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.codering);
        test::Werkmap map;
        Proefopties o;
        // The declared encoding goes into the XML declaration, but the text stays one-byte. In the
        // UTF-16 row, the parser therefore rejects the declaration itself.
        o.codering = g.codering;
        const test::Bytes xml = AlsBytes(MaakProefauditfile(o));
        test::Schrijf(map / "boek.xaf", xml);
        const std::string ingepakt = test::PakIn(map, xml);
        for (const std::string& pad : {map / "boek.xaf", ingepakt}) {
            const Inhoudsoverzicht overzicht = LeesOverzichtVan(pad);
            // Unreadable content still reports the declared encoding in the summary. That is how
            // the finding below can name it.
            EXPECT_EQ(overzicht.toestand, Inhoudsoverzicht::Toestand::onleesbaar) << pad;
            EXPECT_EQ(overzicht.codering, g.codering) << pad;
            EXPECT_EQ(Inhoudsregel(pad), "inhoud niet te lezen") << pad;
        }
        // The exact wording puts the declared name in quotes and the parser's own message in
        // parentheses. The vector comparison also requires this to be the only finding.
        const std::vector<Bevinding> verwacht{
            {Ernst::fout, "De inhoud is niet te lezen: de codering '" + std::string(g.codering) +
                              "' kan de XML-lezer niet lezen (" + g.melding + ")."}};
        const Inhoudsverslag zelf = Controleer(map / "boek.xaf");
        EXPECT_EQ(zelf.overzicht.toestand, Inhoudsoverzicht::Toestand::onleesbaar);
        EXPECT_EQ(zelf.bevindingen, verwacht);
        // The packed file's stream is judged whole while its content is unreadable. The stream
        // verdict and the content verdict are kept apart.
        const Volledigverslag v = ControleerIngepaktMetInhoud(ingepakt);
        EXPECT_TRUE(v.stroom.Heel());
        EXPECT_EQ(v.inhoud.overzicht.toestand, Inhoudsoverzicht::Toestand::onleesbaar);
        EXPECT_EQ(v.inhoud.bevindingen, verwacht);
    }
}

// A classic file gives its summary from one line, read as windows-1252.
TEST(Inhoud, KlassiekeEersteRegel) {
    const Inhoudsoverzicht o = LeesKlassiekeRegel(gereedschap::MaakKlassiekeProef());
    EXPECT_EQ(o.formaat, "ADF");
    EXPECT_EQ(o.codering, "windows-1252");
    EXPECT_EQ(o.software, "Boekhouder Klassiek 2.1");
    EXPECT_EQ(o.bedrijfsid, "ADM01");
    EXPECT_EQ(o.fiscaalnummer, "NL812345678B01");
    EXPECT_EQ(o.bedrijfsnaam, cafe);
    // The creation date stays in the day-first form of the classic line; it is not turned into the
    // year-first form of the XAF summary.
    EXPECT_EQ(o.aangemaakt, "16-01-2026");
    // A line that ends right after the software name still yields the software, "Pakket" after the
    // twelve-character version. It leaves the company name empty instead of failing.
    const Inhoudsoverzicht kort = LeesKlassiekeRegel("CLAIR1.00.00Pakket");
    EXPECT_EQ(kort.software, "Pakket");
    EXPECT_FALSE(kort.bedrijfsnaam);
}

TEST(Inhoud, TellingVanEenGoedBestand) {
    // The same counts must come out whether the totals precede or follow the journals. In the
    // second pass the opening balance also lacks its kind.
    for (const bool achteraan : {false, true}) {
        test::Werkmap map;
        Proefopties o;
        o.versie = Proefversie::xaf40;
        o.totalenNaDagboeken = achteraan;
        o.openingZonderSoort = achteraan;
        test::Schrijf(map / "boek.xaf", AlsBytes(MaakProefauditfile(o)));
        const Inhoudsverslag v = Controleer(map / "boek.xaf");
        SCOPED_TRACE(achteraan ? "totalen achteraan" : "totalen vooraan");
        EXPECT_TRUE(v.regelsGecontroleerd);
        // The generated book has 4 accounts, 2 relations, 2 journals, 3 transactions and 6 lines.
        // Debit and credit each add up to 742.00.
        EXPECT_EQ(v.grootboekrekeningen, 4u);
        EXPECT_EQ(v.relaties, 2u);
        EXPECT_EQ(v.dagboeken, 2u);
        EXPECT_EQ(v.boekingen, 3u);
        EXPECT_EQ(v.regels, 6u);
        EXPECT_EQ(v.debet.Tekst(), "742.00");
        EXPECT_EQ(v.credit.Tekst(), "742.00");
        // The declared figures are compared as the text the file gives, not as parsed amounts.
        EXPECT_EQ(v.opgegevenRegels, "6");
        EXPECT_EQ(v.opgegevenDebet, "742.00");
        EXPECT_EQ(v.opgegevenCredit, "742.00");
        // gtest evaluates the streamed message only when the check fails. front() is therefore
        // only reached when there is at least one finding.
        EXPECT_TRUE(v.bevindingen.empty()) << v.bevindingen.front().tekst;
    }
}

// Findings are compared as whole vectors, so their order is part of what is tested. Declared
// counts and totals come first, then debit against credit, then the first unbalanced transaction.
TEST(Inhoud, BevindingenPerFout) {
    struct Geval {
        Proeffout fout;
        std::vector<Bevinding> verwacht;
    };
    // Some worked numbers. A missing line of 371.00 leaves 5 of 6 lines and credit 742.00 − 371.00
    // = 371.00. A skewed transaction leaves credit 10.00 short, at 732.00. Dates outside the year
    // and unknown accounts are only warnings.
    const Geval gevallen[] = {
        {Proeffout::scheveBoeking,
         {{Ernst::fout, "Het totaal debet (742.00) wijkt af van het totaal credit (732.00)."},
          {Ernst::fout, "1 boeking(en) niet in evenwicht, de eerste: dagboek VK boeking 2."}}},
        {Proeffout::verkeerdTotaal,
         {{Ernst::fout,
           "Het opgegeven totaal debet (totalDebit) is 743.00; de regels tellen op tot 742.00."}}},
        {Proeffout::ontbrekendeRegel,
         {{Ernst::fout, "Het opgegeven aantal regels (linesCount) is 6; geteld zijn 5 regels."},
          {Ernst::fout,
           "Het opgegeven totaal credit (totalCredit) is 742.00; de regels tellen op tot 371.00."},
          {Ernst::fout, "Het totaal debet (742.00) wijkt af van het totaal credit (371.00)."},
          {Ernst::fout, "1 boeking(en) niet in evenwicht, de eerste: dagboek BNK boeking 3."}}},
        {Proeffout::dubbeleRekening,
         {{Ernst::fout, "De grootboekrekening 1300 (accID) is twee keer gedefinieerd."}}},
        {Proeffout::dubbeleRelatie,
         {{Ernst::fout, "De relatie D10001 (custSupID) is twee keer gedefinieerd."}}},
        {Proeffout::teGroteBedragen,
         {{Ernst::fout, "De som van de bedragen is te groot om exact op te tellen."}}},
        {Proeffout::slechtBedrag,
         {{Ernst::fout, "1 bedrag(en) zijn geen decimaal getal: '121,00'."}}},
        {Proeffout::openingScheef,
         {{Ernst::fout,
           "Het opgegeven credit van de openingsbalans is 5000.00; de regels tellen op tot "
           "4900.00."},
          {Ernst::fout, "De openingsbalans is niet in evenwicht: debet 5000.00, credit 4900.00."}}},
        {Proeffout::buitenBoekjaar,
         {{Ernst::letOp,
           "1 boeking(en) gedateerd buiten 2025-01-01 t/m 2025-12-31, de eerste: "
           "dagboek BNK boeking 3 (2026-01-02)."}}},
        {Proeffout::onbekendeRekening,
         {{Ernst::letOp,
           "1 rekening(en) op regels staan niet in het grootboek, de eerste: 1199."}}},
    };
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        Proefopties o;
        o.versie = Proefversie::xaf40;
        o.fout = g.fout;
        test::Schrijf(map / "boek.xaf", AlsBytes(MaakProefauditfile(o)));
        const Inhoudsverslag v = Controleer(map / "boek.xaf");
        // The fault is printed as a number because the enum has no printer of its own.
        EXPECT_EQ(v.bevindingen, g.verwacht) << "fout " << static_cast<int>(g.fout);
    }
}

TEST(Inhoud, AfgekaptEnOuderEnOnbekendFormaat) {
    test::Werkmap map;
    Proefopties afgekapt;
    afgekapt.fout = Proeffout::afgekapt;
    test::Schrijf(map / "afgekapt.xaf", AlsBytes(MaakProefauditfile(afgekapt)));
    const Inhoudsverslag a = Controleer(map / "afgekapt.xaf");
    ASSERT_EQ(a.bevindingen.size(), 1u);
    EXPECT_EQ(a.bevindingen[0].ernst, Ernst::fout);
    // rfind with a start position of 0 only matches at the beginning, so this checks that the text
    // starts with the prefix. The parser's detail after the prefix is left free.
    EXPECT_EQ(a.bevindingen[0].tekst.rfind("Het bestand is geen goed gevormde XML: ", 0), 0u)
        << a.bevindingen[0].tekst;
    // The header comes before the cut, so the summary still has the company name.
    EXPECT_EQ(a.overzicht.bedrijfsnaam, "Houtvast Installatietechniek B.V.");

    test::Schrijf(map / "oud.xaf", AlsBytes(MaakProefauditfile({})));
    // A sound file in the default version 3.2 gets exactly one warning, and nothing else.
    EXPECT_EQ(Controleer(map / "oud.xaf").bevindingen,
              (std::vector<Bevinding>{{Ernst::letOp, "XAF 3.2 is ouder dan XAF 4.0."}}));

    // Version 2 and the unknown format are not checked line by line. Even an unbalanced
    // transaction gives no findings there.
    for (const Proefversie versie : {Proefversie::xaf2, Proefversie::onbekend}) {
        Proefopties o;
        o.versie = versie;
        o.fout = Proeffout::scheveBoeking;
        test::Schrijf(map / "ander.xaf", AlsBytes(MaakProefauditfile(o)));
        const Inhoudsverslag v = Controleer(map / "ander.xaf");
        EXPECT_FALSE(v.regelsGecontroleerd) << static_cast<int>(versie);
        EXPECT_TRUE(v.bevindingen.empty()) << static_cast<int>(versie);
    }
    // A classic file is recognized as ADF and summarized, but its lines are not checked.
    test::Schrijf(map / "klassiek.adf", AlsBytes(gereedschap::MaakKlassiekeProef()));
    const Inhoudsverslag k = Controleer(map / "klassiek.adf");
    EXPECT_EQ(k.overzicht.formaat, "ADF");
    EXPECT_FALSE(k.regelsGecontroleerd);
    EXPECT_TRUE(k.bevindingen.empty());
}

// Amounts are shown with at least two decimals and keep any further ones. Nine decimals are
// accepted and ten are rejected. Surrounding whitespace and a plus sign are allowed, and ".5"
// reads as 0.50.
TEST(Inhoud, Bedragen) {
    const std::pair<const char*, const char*> goed[] = {
        {"1250.00", "1250.00"},
        {"100", "100.00"},
        {" -3.5\n", "-3.50"},
        {"+0.125", "0.125"},
        {"0.000000001", "0.000000001"},
        {".5", "0.50"},
        {"9223372036854775807", "9223372036854775807.00"},
    };
    for (const auto& [tekst, verwacht] : goed) {
        const std::optional<Bedrag> b = LeesBedrag(tekst);
        ASSERT_TRUE(b) << tekst;
        Som s;
        s.Tel(*b);
        // The largest integer has no room for two decimals; it is shown as it is.
        EXPECT_EQ(s.Tekst(), std::string(verwacht) == "9223372036854775807.00"
                                 ? "9223372036854775807"
                                 : verwacht)
            << tekst;
    }
    // Rejected inputs: a comma as the decimal sign, an exponent, an inner space, a currency
    // prefix, and 9223372036854775808, one above the largest value accepted.
    for (const char* slecht : {"", "-", ".", "12,50", "1.2.3", "1e5", "12 50", "0.0000000001",
                               "9223372036854775808", "EUR 5"}) {
        EXPECT_FALSE(LeesBedrag(slecht)) << slecht;
    }
    Som som;
    // 0.10 + 0.2 − 0.30 comes out at exactly 0.00. The sum compares equal to one that only saw a
    // bare 0.
    som.Tel(*LeesBedrag("0.10"));
    som.Tel(*LeesBedrag("0.2"));
    som.Tel(*LeesBedrag("-0.30"));
    EXPECT_EQ(som.Tekst(), "0.00");
    Som ander;
    ander.Tel(*LeesBedrag("0"));
    EXPECT_TRUE(som == ander);

    Som groot;
    // 9000000000000000000 still fits, but twice that, 18000000000000000000, is above
    // 9223372036854775807, so the second Tel overflows.
    groot.Tel(*LeesBedrag("9000000000000000000"));
    EXPECT_FALSE(groot.Overgelopen());
    groot.Tel(*LeesBedrag("9000000000000000000"));
    EXPECT_TRUE(groot.Overgelopen());
    // The integer fits on its own. At two decimals it would need 9223372036854775901 hundredths,
    // which is above 9223372036854775807.
    Som schaal;
    schaal.Tel(*LeesBedrag("92233720368547759"));
    schaal.Tel(*LeesBedrag("0.01"));  // the whole sum no longer fits at two decimals
    EXPECT_TRUE(schaal.Overgelopen());
}

TEST(Inhoud, OverzichtLeestHoogstensVierMiB) {
    test::Werkmap map;
    // A big file whose summary is at its start, and one whose header comes only after 5 MiB.
    std::FILE* uit = std::fopen((map / "boek.xaf").c_str(), "wb");
    ASSERT_NE(uit, nullptr);
    // The summary of this file lies at its start, so reading it must stop long before the 12u <<
    // 20 = 12582912 bytes asked for.
    ASSERT_GT(gereedschap::SchrijfAuditfile(uit, 12u << 20, 1), 0u);
    std::fclose(uit);
    const std::string groot = test::PakIn(map, test::Lees(map / "boek.xaf"));
    {
        // The summary is complete within the first MiB. The source must not have unpacked more
        // than that, nor reached its limit.
        Ingepaktbron bron(groot, overzichtGrens);
        ASSERT_TRUE(bron.Geopend());
        const Inhoudsoverzicht o = LeesOverzicht(bron, *MaakXmlParser());
        EXPECT_EQ(o.bedrijfsnaam, "Houtvast Installatietechniek B.V.");
        EXPECT_LE(bron.Uitgepakt(), 1u << 20);
        EXPECT_FALSE(bron.Begrensd());
    }
    // The header is pushed behind a comment of 5u << 20 = 5242880 bytes. That is more than the
    // summary may read.
    std::string laat =
        "<?xml version=\"1.0\"?>\n<auditfile xmlns=\"http://www.auditfiles.nl/XAF/3.2\">";
    laat += "<!--" + std::string(5u << 20, 'x') + "-->";
    // This cuts the generator's own declaration and root tag off by length alone. If the
    // generator's opening changes length, the cut lands in the wrong place.
    laat += MaakProefauditfile({}).substr(
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<auditfile "
                    "xmlns=\"http://www.auditfiles.nl/XAF/3.2\">")
            .size());
    test::Werkmap map2;
    const std::string laatIngepakt = test::PakIn(map2, AlsBytes(laat));
    // The source gets 0 instead of overzichtGrens here. Even so, at most overzichtGrens bytes may
    // be unpacked.
    Ingepaktbron bron(laatIngepakt, 0);
    ASSERT_TRUE(bron.Geopend());
    const Inhoudsoverzicht o = LeesOverzicht(bron, *MaakXmlParser());
    // The version comes from the namespace of the root tag. The summary counts as read even though
    // the company name lies beyond the bound.
    EXPECT_EQ(o.toestand, Inhoudsoverzicht::Toestand::gelezen);
    EXPECT_EQ(o.versie, "3.2");
    EXPECT_FALSE(o.bedrijfsnaam);
    EXPECT_LE(bron.Uitgepakt(), overzichtGrens);
}

}  // namespace
}  // namespace zegelaar

namespace zegelaar {
namespace {

// The packed file, whole or split into pieces, must give the same counts, totals and findings as
// the plain file.
TEST(Inhoud, IngepaktEnInStukkenGelijkAanHetBestandZelf) {
    for (const bool knippen : {false, true}) {
        test::Werkmap map;
        std::FILE* uit = std::fopen((map / "groot.xaf").c_str(), "wb");
        ASSERT_NE(uit, nullptr);
        // Big enough to pack into more than one piece.
        ASSERT_GT(gereedschap::SchrijfAuditfile(uit, (knippen ? 20u : 4u) << 20, 7), 0u);
        std::fclose(uit);
        const test::Bytes data = test::Lees(map / "groot.xaf");
        const std::string ingepakt = test::PakIn(map, data, false, knippen);
        const Inhoudsverslag zelf = ControleerAuditfile(map / "boek.xaf");
        const Volledigverslag v =
            ControleerIngepaktMetInhoud(knippen ? map / "boek.pbl.xf0" : ingepakt);
        SCOPED_TRACE(knippen ? "stukken" : "een bestand");
        EXPECT_TRUE(v.stroom.Heel());
        EXPECT_EQ(v.stroom.uitgepakt, data.size());
        EXPECT_EQ(v.stroom.stukken > 1, knippen);
        // More than 1000 lines are required, so the equality checks below do not pass on an almost
        // empty result.
        EXPECT_GT(zelf.regels, 1000u);
        EXPECT_EQ(v.inhoud.regels, zelf.regels);
        EXPECT_EQ(v.inhoud.boekingen, zelf.boekingen);
        EXPECT_EQ(v.inhoud.relaties, zelf.relaties);
        EXPECT_EQ(v.inhoud.debet.Tekst(), zelf.debet.Tekst());
        EXPECT_EQ(v.inhoud.bevindingen, zelf.bevindingen);
    }
}

TEST(Inhoud, BeschadigdeStroomEnMisvormdeInhoud) {
    test::Werkmap map;
    Proefopties o;
    o.versie = Proefversie::xaf40;
    const std::string ingepakt = test::PakIn(map, AlsBytes(MaakProefauditfile(o)));
    test::Bytes kort = test::Lees(ingepakt);
    // Dropping the last 200 bytes breaks the stream. The content check must then report a fault as
    // well.
    kort.resize(kort.size() - 200);
    test::Schrijf(ingepakt, kort);
    const Volledigverslag v = ControleerIngepaktMetInhoud(ingepakt);
    EXPECT_FALSE(v.stroom.Heel());
    EXPECT_TRUE(v.inhoud.HeeftFout());

    // A parse that ends early must not leave the inflating thread waiting on a full queue.
    test::Werkmap map2;
    // The parse gives up on 4200000 random bytes at once. The stream is still judged whole with
    // every byte unpacked, which shows the inflating side ran to the end instead of blocking.
    const test::Bytes ruis = test::Ruis(3 * 1400000);
    const std::string ruisIngepakt = test::PakIn(map2, ruis);
    const Volledigverslag r = ControleerIngepaktMetInhoud(ruisIngepakt);
    EXPECT_TRUE(r.stroom.Heel());
    EXPECT_EQ(r.stroom.uitgepakt, ruis.size());
    EXPECT_EQ(r.inhoud.overzicht.toestand, Inhoudsoverzicht::Toestand::geenXml);
}

TEST(Inhoud, BufferrijGeeftAllesInVolgorde) {
    const test::Bytes data = test::Ruis(100000, 3);
    // The last chunk is shorter, for example 100000 = 7 × 14285 + 5 gives a final chunk of 5
    // bytes.
    for (const std::size_t blok : {1u, 7u, 4096u, 100000u}) {
        Bufferrij rij(2, 1000);
        std::thread schrijver([&] {
            for (std::size_t i = 0; i < data.size(); i += blok) {
                // Each chunk is a view into `data`, taken at offset i and cut to what remains.
                rij.Geef(std::span(data).subspan(i, std::min(blok, data.size() - i)));
            }
            rij.Sluit();
        });
        test::Bytes gelezen;
        // 333 matches none of the chunk sizes, so reads cross chunk boundaries.
        unsigned char buffer[333];
        // Reading ends when Lees returns 0 or less, after Sluit and once all data has been read.
        for (std::ptrdiff_t n; (n = rij.Lees(buffer)) > 0;) {
            gelezen.insert(gelezen.end(), buffer, buffer + n);
        }
        // The writer is joined before comparing, so all of its work is finished.
        schrijver.join();
        EXPECT_EQ(gelezen, data) << blok;
    }
    Bufferrij rij(1, 10);
    // Stop may run before or after this Geef starts. Either way, Geef must return false and the
    // writer must not stay blocked.
    std::thread schrijver([&] { EXPECT_FALSE(rij.Geef(std::span(data).first(50))); });
    rij.Stop();
    schrijver.join();
}

}  // namespace
}  // namespace zegelaar
