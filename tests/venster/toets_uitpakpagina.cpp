// The unpack page as a user works it, and real files packed and unpacked through both pages:
// one small file, one cut into diskette pieces, one packed for sending.
#include <fstream>

#include "gevallen.h"
#include "hoofdvensteropstelling.h"

namespace {

// The source browse must offer exactly this filter, in the '|'-joined form the scripted file
// dialog rebuilds from the NUL-separated list, ending in "||". The first group gathers every kind,
// and each kind also accepts its first-piece extension ending in 0.
const char* const bronFilter =
    "Ingepakte auditfile (*.adc, *.xfc, *.xsc, *.xac, *.xwc)|"
    "*.adc;*.xfc;*.xsc;*.ad0;*.xf0;*.xs0;*.xac;*.xa0;*.xwc;*.xw0|"
    "Ingepakte auditfile financieel (*.adc, *.xfc)|*.adc;*.pbl.xfc;*.ad0;*.xf0|"
    "Ingepakte auditfile salaris (*.xsc)|*.xsc;*.xs0|"
    "Ingepakte auditfile afrekensystemen (*.xac)|*.xac;*.xa0|"
    "Ingepakte auditfile woningcorporaties (*.xwc)|*.xwc;*.xw0||";
// The one message shown when Uitpakken is pressed with a source whose extension the unpack
// refuses; it is compared whole, so any change of wording in the program must be made here too.
const char* const meldingSoort =
    "Het opgegeven bestand kan niet verwerkt worden.\n\nIngepakte Auditfiles kunnen alleen de "
    "volgende extensies hebben: \n'.adc' of '.ad0' voor traditionele auditfiles\n'.xfc' of "
    "'.xf0' voor auditfiles financieel in XML-formaat\n'.xsc' of '.xs0' voor auditfiles "
    "salaris in XML-formaat\n'.xac' of '.xa0' voor auditfiles afrekensystemen in XML-formaat\n"
    "'.xwc' of '.xw0' voor auditfiles woningcorporaties in XML-formaat\n";
// The status text the progress window shows once its work is done, read by SluitenDrukker just
// before it presses the close button.
const char* const statusKlaar = "Klaar. Klik op 'Sluiten' om verder te gaan";

// These controls stay disabled until a source is chosen and are all enabled afterwards; Beginstand
// and BronKiezenPerSoort both walk this list.
const int bruikbaarNaKeuze[] = {IDC_UITPAKKEN, IDC_DOEL_LABEL, IDC_DOEL, IDC_BLADER_DOEL};

// Chooses a source the way a user would: switch to the unpack tab, queue the path as the answer of
// the next file dialog, then press the source browse button, which takes that answer.
void KiesBron(Hoofdvensteropstelling& o, const std::string& pad) {
    o.KiesTab(1);
    // The path is queued before the click because the scripted dialog is answered inside the
    // synchronous BM_CLICK, not afterwards.
    o.toepassing.gekozenBestanden.push_back(pad);
    Klik(o.uitpakken, IDC_BLADER_BRON);
}

// A fresh window with nothing chosen has an empty source, a hidden kind label and only the source
// browse enabled.
void Beginstand(ToetsToepassing& t) {
    Hoofdvensteropstelling o(t);
    HWND p = o.uitpakken;
    CHECK_EQ(std::string(""), Tekst(p, IDC_BRON));
    CHECK(!Zichtbaar(p, IDC_SOORT));
    for (int id : bruikbaarNaKeuze) {
        CHECK(!Ingeschakeld(p, id));
    }
    CHECK(Ingeschakeld(p, IDC_BLADER_BRON));
    CHECK_EQ(std::string("Ingepakte Auditfile"), Tekst(p, IDC_BRON_LABEL));
    // A null from GetDlgItem shows that the "voor verzending" box does not exist on the unpack
    // page at all, unlike the pack page where Inpakken clicks it.
    CHECK(!::GetDlgItem(p, IDC_VOOR_VERZENDING));
}

// One row of keuzegevallen: the file name to create, the kind text expected in IDC_SOORT, the
// proposed target name inside the scratch folder, and the filter the target browse must show. For
// example "boek.pbl.xfc" proposes "boek.pbl.xaf", and "BOEK.ADC" proposes "BOEK.adf", keeping the
// stem's case.
struct Keuzegeval {
    const char* naam;
    const char* soort;
    const char* voorstel;
    const char* doelfilter;
};

// What choosing each kind of packed file shows, proposes and offers to the target browse.
constexpr Keuzegeval keuzegevallen[] = {
    {"boek.pbl.xfc", "Auditfile financieel, XML", "boek.pbl.xaf",
     "Ingepakte auditfile financieel, XML (*.xaf)|*.xaf||"},
    {"boek.pbl.xf0", "Auditfile financieel, XML", "boek.pbl.xaf",
     "Ingepakte auditfile financieel, XML (*.xaf)|*.xaf||"},
    {"BOEK.ADC", "klassieke Auditfile financieel", "BOEK.adf",
     "Ingepakte klassieke auditfile financieel (*.adf)|*.adf||"},
    {"loon.xs0", "Auditfile salaris", "loon.xas", "Ingepakte auditfile salaris (*.xas)|*.xas||"},
    {"voorraad.xvc", "Auditfile voorraad", "voorraad.xav",
     "Ingepakte auditfile voorraad (*.xav)|*.xav||"},
    {"kassa.xa0", "Auditfile afrekensystemen", "kassa.xaa",
     "Ingepakte auditfile afrekensystemen (*.xaa)|*.xaa||"},
    {"huur.xwc", "Auditfile woningcorporaties", "huur.xaw",
     "Ingepakte auditfile woningcorporaties (*.xaw)|*.xaw||"},
    {"notes.txt", "", "notes", ""},
};

// Every row runs against one window, so each choice must fully replace the previous row's kind,
// proposal and enabled state.
void BronKiezenPerSoort(ToetsToepassing& t) {
    Werkmap map;
    Hoofdvensteropstelling o(t);
    HWND p = o.uitpakken;
    for (const Keuzegeval& g : keuzegevallen) {
        // Ten bytes of generated text are enough, since the expected kind and proposal in each row
        // follow from the name alone.
        const std::string bron = map.Maak(g.naam, 10);
        KiesBron(o, bron);
        CHECK_EQ(bron, Tekst(p, IDC_BRON));
        CHECK_EQ(std::string(g.soort), Tekst(p, IDC_SOORT));
        CHECK(Zichtbaar(p, IDC_SOORT));
        CHECK_EQ(map.Pad(g.voorstel), Tekst(p, IDC_DOEL));
        for (int id : bruikbaarNaKeuze) {
            CHECK(Ingeschakeld(p, id));
        }
        // A null entry makes the scripted dialog return FALSE, as if the user cancelled, so the
        // target field keeps its proposal for the checks that follow.
        t.gekozenBestanden.push_back(std::nullopt);
        Klik(p, IDC_BLADER_DOEL);
        // back() is the request just made by the target browse; it must be a save dialog seeded
        // with the proposed path.
        CHECK_EQ(std::string(g.doelfilter), t.bestandsvragen.back().filter);
        CHECK(!t.bestandsvragen.back().openen);
        CHECK_EQ(map.Pad(g.voorstel), t.bestandsvragen.back().beginnaam);
    }
    // front() is the first request of the whole test, the source browse of the first row, which
    // must be an open dialog without a default extension.
    REQUIRE(!t.bestandsvragen.empty());
    CHECK_EQ(std::string(bronFilter), t.bestandsvragen.front().filter);
    CHECK_EQ(std::string(""), t.bestandsvragen.front().standaardExtensie);
    CHECK(t.bestandsvragen.front().openen);
    // Cancelling the target browse left every proposal as it was, and no message came.
    CHECK(t.berichten.empty());
}

// Pressing Uitpakken must refuse both a voorraad file, although the page recognises its kind, and
// an unknown extension with the same message and write nothing; a source deleted after it was
// chosen gets its own message.
void VoorraadOnbekendEnVerdwenenGeweigerd(ToetsToepassing& t) {
    Werkmap map;
    Hoofdvensteropstelling o(t);
    for (const char* naam : {"voorraad.xvc", "notes.txt"}) {
        KiesBron(o, map.Maak(naam, 10));
        Klik(o.uitpakken, IDC_UITPAKKEN);
        // NeemBerichten also empties the record, so each pass sees only its own message.
        CHECK_EQ(std::vector<std::string>{meldingSoort}, t.NeemBerichten());
    }
    CHECK(!Bestaat(map.Pad("voorraad.xav")));
    CHECK(!Bestaat(map.Pad("notes")));

    const std::string weg = map.Maak("weg.pbl.xfc", 10);
    KiesBron(o, weg);
    ::DeleteFileA(weg.c_str());
    Klik(o.uitpakken, IDC_UITPAKKEN);
    CHECK_EQ(std::vector<std::string>{"Het opgegeven bestand bestaat niet!"}, t.NeemBerichten());
}

// Packs `bron` on the first tab, with "Sluiten" pressed at each end of work.
void Inpakken(Hoofdvensteropstelling& o, const std::string& bron, bool voorVerzending) {
    o.KiesTab(0);
    o.toepassing.gekozenBestanden.push_back(bron);
    Klik(o.inpakken, IDC_BLADER_BRON);
    // With this box checked the packed name has no ".pbl" part: boek.xaf becomes boek.xfc, as
    // VoorVerzendingIngepaktWordtGeweigerd expects.
    if (voorVerzending) {
        Klik(o.inpakken, IDC_VOOR_VERZENDING);
    }
    Klik(o.inpakken, IDC_INPAKKEN);
}

// Builds the stem for the long-name case by repeating the same four letters, so its length grows
// only with the loop count.
std::string LangeNaam() {
    std::string naam;
    for (int i = 0; i < 20; ++i) {
        naam += "会计账簿";
    }
    return naam;
}

// Once for a plain name and once for one with letters outside every ANSI code page, which the
// program's narrow strings carry as UTF-8.
void HeenEnTerugDoorBeidePaginas(ToetsToepassing& t, const std::string& stam) {
    // Each call gets its own scratch folder, so the files of the three cases that use this
    // function never meet.
    Werkmap map;
    const std::string bron = map.Maak(stam + ".xaf", 300000);
    Hoofdvensteropstelling o(t);
    // The drukker must exist before any work starts, because its timer is what presses the close
    // button of each progress window.
    SluitenDrukker drukker(o.hoofd.m_hWnd);

    Inpakken(o, bron, false);
    // Packing inserts ".pbl" before the packed extension: boek.xaf becomes boek.pbl.xfc, and
    // unpacking that then proposes boek.pbl.xaf.
    const std::string ingepakt = map.Pad(stam + ".pbl.xfc");
    CHECK(Bestaat(ingepakt));
    CHECK_EQ(std::vector<std::string>{}, t.NeemBerichten());
    // Exactly one progress window was seen, at 100% and with the main window disabled while it was
    // up; afterwards the main window is enabled again and no progress dialog remains.
    REQUIRE(drukker.gezien.size() == 1);
    CHECK_EQ(std::string(statusKlaar), drukker.gezien[0].status);
    CHECK_EQ(std::string("100%"), drukker.gezien[0].procent);
    CHECK_EQ(100, drukker.gezien[0].positie);
    CHECK(drukker.gezien[0].hoofdvensterUitgeschakeld);
    CHECK(::IsWindowEnabled(o.hoofd.m_hWnd));
    CHECK(!ZoekDialoogMet(IDC_VOORTGANGSBALK, "msctls_progress32"));

    KiesBron(o, ingepakt);
    CHECK_EQ(map.Pad(stam + ".pbl.xaf"), Tekst(o.uitpakken, IDC_DOEL));
    Klik(o.uitpakken, IDC_UITPAKKEN);
    CHECK(t.NeemBerichten().empty());
    // The unpack adds the second progress window to the drukker's record.
    CHECK_EQ(2u, drukker.gezien.size());
    // The round trip must give back the source byte for byte.
    CHECK(LeesBestand(bron) == LeesBestand(map.Pad(stam + ".pbl.xaf")));

    // A second press finds the file just written; the engine asks, and No leaves it.
    t.antwoorden = {IDNO};
    Klik(o.uitpakken, IDC_UITPAKKEN);
    REQUIRE(!t.berichten.empty());
    // The question is a Yes/No box with a question icon, names the existing target, and carries
    // the application name as its title.
    CHECK_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), t.berichten[0].soort);
    CHECK(t.berichten[0].tekst.find(map.Pad(stam + ".pbl.xaf")) != std::string::npos);
    CHECK_EQ(t.m_pszAppName, t.berichten[0].titel);
}

// The question the pack asks when its output passes the diskette size; GeknipteSetHeenEnTerug
// answers it Yes through t.antwoorden.
const char* const vraagKnippen =
    "Het ingepakte bestand is groter dan 1,4 MB.\nWilt u dat dit bestand in stukken van 1,4 MB\n"
    "wordt geknipt voor verzending op diskettes?";

// Text that deflate can barely shrink, so the packed file passes 1,400,000 bytes.
std::string MaakOnsamendrukbaar(const Werkmap& map, const std::string& naam, std::size_t grootte) {
    std::string inhoud(grootte, '\0');
    // A fixed seed and the three shift steps of a xorshift generator give the same bytes on every
    // call, which lets the cut-set test regenerate its source for comparison after deleting it.
    std::uint32_t toestand = 2463534242u;
    for (char& c : inhoud) {
        toestand ^= toestand << 13;
        toestand ^= toestand >> 17;
        toestand ^= toestand << 5;
        // Only the low byte of each state is kept.
        c = static_cast<char>(toestand);
    }
    std::ofstream(map.Pad(naam), std::ios::binary) << inhoud;
    return map.Pad(naam);
}

void GeknipteSetHeenEnTerug(ToetsToepassing& t) {
    Werkmap map;
    // 3,000,000 bytes that barely compress pack to well over 1.4 MB; cut into pieces of 1,400,000
    // bytes that gives two full pieces and a third of about 200,000, hence .xf0 to .xf2 and no
    // .xf3.
    const std::string bron = MaakOnsamendrukbaar(map, "groot.xaf", 3000000);
    Hoofdvensteropstelling o(t);
    SluitenDrukker drukker(o.hoofd.m_hWnd);

    t.antwoorden = {IDYES};
    Inpakken(o, bron, false);
    CHECK_EQ(std::vector<std::string>{vraagKnippen}, t.NeemBerichten());
    for (const char* stuk : {"groot.pbl.xf0", "groot.pbl.xf1", "groot.pbl.xf2"}) {
        CHECK(Bestaat(map.Pad(stuk)));
    }
    CHECK(!Bestaat(map.Pad("groot.pbl.xf3")));
    // One progress window for packing and one for cutting, each closed by the user.
    REQUIRE(drukker.gezien.size() == 2);
    CHECK_EQ(std::string("Inpakken Auditfile"), drukker.gezien[0].titel);
    CHECK_EQ(std::string("Ingepakte Auditfile knippen"), drukker.gezien[1].titel);
    for (const VoortgangGezien& gezien : drukker.gezien) {
        CHECK_EQ(std::string(statusKlaar), gezien.status);
        CHECK_EQ(std::string("100%"), gezien.procent);
        CHECK(gezien.hoofdvensterUitgeschakeld);
    }
    ::DeleteFileA(bron.c_str());

    // Choosing the first piece proposes the name without the piece number, groot.pbl.xaf.
    KiesBron(o, map.Pad("groot.pbl.xf0"));
    CHECK_EQ(map.Pad("groot.pbl.xaf"), Tekst(o.uitpakken, IDC_DOEL));
    Klik(o.uitpakken, IDC_UITPAKKEN);
    CHECK(t.NeemBerichten().empty());
    // The third progress window belongs to the unpack of the whole set.
    REQUIRE(drukker.gezien.size() == 3);
    CHECK_EQ(std::string("Uitpakken Auditfile"), drukker.gezien[2].titel);
    CHECK(LeesBestand(map.Pad("groot.pbl.xaf")) ==
          LeesBestand(MaakOnsamendrukbaar(map, "vergelijk.xaf", 3000000)));
    CHECK(::IsWindowEnabled(o.hoofd.m_hWnd));
}

// A damaged packed file unpacked over an audit file that the user agreed to replace: the old
// audit file stays byte for byte, and nothing half-written is left beside it.
void BeschadigdOverBestaandDoel(ToetsToepassing& t) {
    Werkmap map;
    const std::string bron = map.Maak("boek.xaf", 300000);
    Hoofdvensteropstelling o(t);
    SluitenDrukker drukker(o.hoofd.m_hWnd);
    Inpakken(o, bron, false);
    const std::string ingepakt = map.Pad("boek.pbl.xfc");
    REQUIRE(Bestaat(ingepakt));
    std::string inhoud = LeesBestand(ingepakt);
    inhoud[inhoud.size() - 2] ^= 0x55;  // the checksum at the stream's end
    std::ofstream(ingepakt, std::ios::binary | std::ios::trunc) << inhoud;
    // A different 1234-byte file already sits at the proposed target, so the unpack must ask
    // before replacing it.
    const std::string oud = map.Maak("boek.pbl.xaf", 1234);
    const std::string oudeInhoud = LeesBestand(oud);

    KiesBron(o, ingepakt);
    // Yes to the replace question lets the unpack go on to the damaged data.
    t.antwoorden = {IDYES};
    Klik(o.uitpakken, IDC_UITPAKKEN);
    const std::vector<std::string> berichten = t.NeemBerichten();
    // Two messages in this order: the replace question, then the decompression error.
    REQUIRE(berichten.size() == 2);
    CHECK(berichten[0].find("Moet dit vervangen worden?") != std::string::npos);
    CHECK_EQ(std::string("Fout bij decompressie"), berichten[1]);
    CHECK(LeesBestand(oud) == oudeInhoud);
    WIN32_FIND_DATAA gevonden{};
    // Any file with this suffix left in the folder would be a half-written target from the failed
    // unpack.
    const HANDLE zoek = ::FindFirstFileA(map.Pad("*.zegelaar-tijdelijk").c_str(), &gevonden);
    CHECK(zoek == INVALID_HANDLE_VALUE);
    // The handle is closed only when the check above failed and a file was found.
    if (zoek != INVALID_HANDLE_VALUE) {
        ::FindClose(zoek);
    }
    CHECK(::IsWindowEnabled(o.hoofd.m_hWnd));
}

// A file packed for sending is still named as a financial XML kind, but pressing Uitpakken gives
// one error box owned by the main window.
void VoorVerzendingIngepaktWordtGeweigerd(ToetsToepassing& t) {
    Werkmap map;
    const std::string bron = map.Maak("boek.xaf", 2000);
    Hoofdvensteropstelling o(t);
    SluitenDrukker drukker(o.hoofd.m_hWnd);
    Inpakken(o, bron, true);
    REQUIRE(Bestaat(map.Pad("boek.xfc")));
    CHECK(t.NeemBerichten().empty());
    ::DeleteFileA(bron.c_str());

    KiesBron(o, map.Pad("boek.xfc"));
    CHECK_EQ(std::string("Auditfile financieel, XML"), Tekst(o.uitpakken, IDC_SOORT));
    Klik(o.uitpakken, IDC_UITPAKKEN);
    REQUIRE(t.berichten.size() == 1);
    const Berichtvak& fout = t.berichten[0];
    CHECK_EQ(std::string("Het bestand is versleuteld voor verzending naar de Tolvaart\nof het "
                         "bestand is beschadigd."),
             fout.tekst);
    CHECK_EQ(std::string("Uitpakken niet mogelijk"), fout.titel);
    CHECK_EQ(static_cast<UINT>(MB_OK | MB_ICONERROR), fout.soort);
    CHECK_EQ(o.hoofd.m_hWnd, fout.eigenaar);
    // The source was deleted, and boek.xaf is also the target proposed for boek.xfc, so its
    // absence shows that nothing was written.
    CHECK(!Bestaat(bron));
    CHECK(::IsWindowEnabled(o.hoofd.m_hWnd));
}

}  // namespace

// Each lambda captures t by reference, so the ToetsToepassing must outlive the returned list, and
// all cases share its queues of answers, chosen files and recorded boxes.
std::vector<toets::Geval> UitpakpaginaGevallen(ToetsToepassing& t) {
    return {
        {"uitpakken: beginstand", [&] { Beginstand(t); }},
        {"uitpakken: bron kiezen per soort", [&] { BronKiezenPerSoort(t); }},
        {"uitpakken: voorraad, onbekend en verdwenen geweigerd",
         [&] { VoorraadOnbekendEnVerdwenenGeweigerd(t); }},
        {"uitpakken: heen en terug door beide pagina's",
         [&] { HeenEnTerugDoorBeidePaginas(t, "boek"); }},
        {"uitpakken: heen en terug met een naam buiten de ANSI-codetabel",
         [&] { HeenEnTerugDoorBeidePaginas(t, "Łódź ŞİRKET 2024"); }},
        // 80 letters of three bytes each: with the folder more bytes than MAX_PATH, far fewer
        // letters (and a name that the Linux file system under wine still takes).
        {"uitpakken: heen en terug met een lange naam in een ander schrift",
         [&] { HeenEnTerugDoorBeidePaginas(t, LangeNaam()); }},
        {"uitpakken: geknipte set heen en terug", [&] { GeknipteSetHeenEnTerug(t); }},
        {"uitpakken: beschadigd over een bestaand doel laat het oude staan",
         [&] { BeschadigdOverBestaandDoel(t); }},
        {"uitpakken: voor verzending ingepakt geweigerd",
         [&] { VoorVerzendingIngepaktWordtGeweigerd(t); }},
    };
}
