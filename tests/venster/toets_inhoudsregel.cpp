// The summary line at the foot of both pages: what a generated audit file holds, read from the
// file itself on "Inpakken" and from its packed stream on "Uitpakken", and the line for a file
// that is no XML or in an encoding the reader cannot decode.
#include <fstream>
#include <string>

#include "gevallen.h"
#include "hoofdvensteropstelling.h"
#include "proefauditfile.h"

namespace {

const char* const houtvast =
    "Houtvast Installatietechniek B.V. \xC2\xB7 boekjaar 2025 (2025-01-01 t/m 2025-12-31) "
    "\xC2\xB7 XAF 3.2 \xC2\xB7 Boekhouder Online 7.4.2";

std::string SchrijfProef(const Werkmap& map, const std::string& naam,
                         const zegelaar::gereedschap::Proefopties& opties) {
    std::ofstream(map.Pad(naam), std::ios::binary) << MaakProefauditfile(opties);
    return map.Pad(naam);
}

void KiesOpPagina(Hoofdvensteropstelling& o, int tab, HWND pagina, const std::string& pad) {
    o.KiesTab(tab);
    o.toepassing.gekozenBestanden.push_back(pad);
    Klik(pagina, IDC_BLADER_BRON);
}

void LeegZolangNietsGekozen(ToetsToepassing& t) {
    Hoofdvensteropstelling o(t);
    for (HWND p : {o.inpakken, o.uitpakken}) {
        REQUIRE(::GetDlgItem(p, IDC_INHOUD) != nullptr);
        CHECK_EQ(std::string(""), Tekst(p, IDC_INHOUD));
        CHECK(Zichtbaar(p, IDC_INHOUD));
        // Read-only and out of the tab order: the pages' keyboard paths stay as they were.
        const LONG_PTR stijl = ::GetWindowLongPtrA(::GetDlgItem(p, IDC_INHOUD), GWL_STYLE);
        CHECK((stijl & ES_READONLY) != 0);
        CHECK((stijl & WS_TABSTOP) == 0);
        // Inside the page and clear of every control the template has.
        RECT regel;
        RECT pagina;
        ::GetWindowRect(::GetDlgItem(p, IDC_INHOUD), &regel);
        ::GetWindowRect(p, &pagina);
        RECT binnen;
        CHECK(::IntersectRect(&binnen, &regel, &pagina) && ::EqualRect(&binnen, &regel));
        for (HWND c = ::GetWindow(p, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) {
            RECT vlak;
            ::GetWindowRect(c, &vlak);
            if (c != ::GetDlgItem(p, IDC_INHOUD) && ::IntersectRect(&binnen, &regel, &vlak)) {
                toets::Mislukt(__FILE__, __LINE__,
                               "the line overlaps control " + std::to_string(::GetDlgCtrlID(c)));
            }
        }
    }
}

struct Regelgeval {
    const char* naam;  // of the audit file
    zegelaar::gereedschap::Proefopties opties;
    const char* regel;
};

// The line on both pages, for the file and for the same file packed.
void RegelOpBeidePaginas(ToetsToepassing& t, const Regelgeval& geval) {
    Werkmap map;
    const std::string bron = SchrijfProef(map, geval.naam, geval.opties);
    Hoofdvensteropstelling o(t);
    SluitenDrukker drukker(o.hoofd.m_hWnd);

    const std::string verwacht = std::string(geval.naam) + ": " + geval.regel;
    KiesOpPagina(o, 0, o.inpakken, bron);
    CHECK_EQ(verwacht, std::string(geval.naam) + ": " + Tekst(o.inpakken, IDC_INHOUD));
    Klik(o.inpakken, IDC_INPAKKEN);
    CHECK_EQ(std::vector<std::string>{}, t.NeemBerichten());

    const std::string ingepakt = Tekst(o.inpakken, IDC_DOEL);
    REQUIRE(Bestaat(ingepakt));
    KiesOpPagina(o, 1, o.uitpakken, ingepakt);
    CHECK_EQ(verwacht, std::string(geval.naam) + ": " + Tekst(o.uitpakken, IDC_INHOUD));
}

void RegelVanProefbestanden(ToetsToepassing& t) {
    using zegelaar::gereedschap::Proefversie;
    const Regelgeval gevallen[] = {
        {"boek.xaf", {}, houtvast},
        {"crlf.xaf", {.byteVolgordeTeken = true, .crlf = true, .codering = ""}, houtvast},
        {"oud.xaf",
         {.versie = Proefversie::xaf31, .bedrijfsnaam = "Caf\xC3\xA9 \xC3\x89\xC3\xA9n B.V."},
         "Caf\xC3\xA9 \xC3\x89\xC3\xA9n B.V. \xC2\xB7 boekjaar 2025 (2025-01-01 t/m 2025-12-31) "
         "\xC2\xB7 XAF 3.1 \xC2\xB7 Boekhouder Online 7.4.2"},
    };
    for (const Regelgeval& geval : gevallen) {
        RegelOpBeidePaginas(t, geval);
    }
}

bool OnderWine() {
    HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A file the reader cannot decode may still be an audit file: the line must not call it no XML.
// Wine's reader knows neither single-byte code page, where Windows' own converts both.
void CoderingDieDeLezerNietKent(ToetsToepassing& t) {
    const char* const cafe =
        "Caf\xC3\xA9 \xC3\x89\xC3\xA9n B.V. \xC2\xB7 boekjaar 2025 (2025-01-01 t/m 2025-12-31) "
        "\xC2\xB7 XAF 3.2 \xC2\xB7 Boekhouder Online 7.4.2";
    const char* const eenByte = OnderWine() ? "inhoud niet te lezen" : cafe;
    const Regelgeval gevallen[] = {
        {"onbekend.xaf", {.codering = "EBCDIC-XYZ"}, "inhoud niet te lezen"},
        {"latin1.xaf",
         {.codering = "ISO-8859-1", .bedrijfsnaam = "Caf\xC3\xA9 \xC3\x89\xC3\xA9n B.V."},
         eenByte},
        {"cp1252.xaf",
         {.codering = "windows-1252", .bedrijfsnaam = "Caf\xC3\xA9 \xC3\x89\xC3\xA9n B.V."},
         eenByte},
    };
    for (const Regelgeval& geval : gevallen) {
        RegelOpBeidePaginas(t, geval);
    }
}

void GeenXml(ToetsToepassing& t) {
    Werkmap map;
    const std::string bron = map.Pad("brief.xaf");
    std::ofstream(bron, std::ios::binary) << "Beste boekhouder,\r\nhierbij de cijfers.\r\n";
    Hoofdvensteropstelling o(t);
    KiesOpPagina(o, 0, o.inpakken, bron);
    CHECK_EQ(std::string("geen auditfile in XML"), Tekst(o.inpakken, IDC_INHOUD));
    // A file that is gone leaves the line empty again.
    ::DeleteFileA(bron.c_str());
    ::SetDlgItemTextA(o.inpakken, IDC_BRON, bron.c_str());
    CHECK_EQ(std::string(""), Tekst(o.inpakken, IDC_INHOUD));
}

}  // namespace

std::vector<toets::Geval> InhoudsregelGevallen(ToetsToepassing& t) {
    return {
        {"inhoudsregel: leeg zolang niets gekozen", [&] { LeegZolangNietsGekozen(t); }},
        {"inhoudsregel: proefbestanden op beide pagina's", [&] { RegelVanProefbestanden(t); }},
        {"inhoudsregel: geen XML", [&] { GeenXml(t); }},
        {"inhoudsregel: een codering die de lezer niet kent",
         [&] { CoderingDieDeLezerNietKent(t); }},
    };
}
