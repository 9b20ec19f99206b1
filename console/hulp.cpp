// The help text of the console program: the whole of it, or one command's usage. The kinds
// come from the kinds table and the exit statuses from the result codes, so neither list is
// written out here.
#include <algorithm>
#include <string>
#include <vector>

#include "auditfilesoort.h"
#include "opdrachten.h"
#include "resultaatcodes.h"

namespace zegelaar::console {

namespace {

// The widest line Alinea writes. Columns are counted in bytes, so a multibyte character counts
// more than once.
constexpr std::size_t regelbreedte = 78;

// Words laid out in lines of at most 78 columns: the first line after `kop`, the others
// indented to its width.
std::string Alinea(const std::string& kop, const std::string& tekst) {
    // Words split at single spaces and are added while they fit. kolom tracks the current width:
    // at 70 columns, an 8-letter word needs 70 + 1 + 8 = 79 > 78, so it starts an indented line. A
    // word wider than the limit still gets a line of its own, because a break happens only after
    // the first word of a line.
    std::string uit = kop;
    std::size_t kolom = kop.size();
    const std::string inspringing(kop.size(), ' ');
    std::size_t i = 0;
    bool eerste = true;
    while (i < tekst.size()) {
        // find gives npos for the last word; the min turns that into the end, and i then moves
        // past the text, which ends the loop.
        const std::size_t eind = std::min(tekst.find(' ', i), tekst.size());
        const std::string woord = tekst.substr(i, eind - i);
        i = eind + 1;
        if (!eerste && kolom + 1 + woord.size() > regelbreedte) {
            uit += "\n" + inspringing;
            kolom = inspringing.size();
            // Setting eerste after a break keeps the new line from starting with a space.
            eerste = true;
        }
        uit += (eerste ? "" : " ") + woord;
        kolom += (eerste ? 0 : 1) + woord.size();
        eerste = false;
    }
    return uit + "\n";
}

std::string Links(std::string tekst, std::size_t breedte) {
    // Pads with spaces to breedte, but always leaves at least one space after the text. "  -q,
    // --stil" (12) becomes 16 wide, while a 16-character text becomes 17.
    tekst.resize(std::max(tekst.size() + 1, breedte), ' ');
    return tekst;
}

// The extensions of the kinds that are packed and unpacked, in the table's order.
std::string Extensies(std::string_view Auditfilesoort::*veld) {
    // veld picks which extension of each kind to list, for example the source or the packed one.
    // Kinds that are not processed are left out, and the rest are joined with ", ".
    std::string lijst;
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (IsVerwerkbaar(*soort)) {
            lijst += (lijst.empty() ? "" : ", ") + std::string(soort->*veld);
        }
    }
    return lijst;
}

struct Opdrachthulp {
    Soort soort;
    std::vector<std::string> gebruik;
    std::string uitleg;
};

// Built on each call, since the explanations join in the extension lists from the kinds table.
std::vector<Opdrachthulp> Opdrachten() {
    return {
        {Soort::inpakken,
         {"zegelaar inpakken BRON [DOEL] [--verzending] [--ja | --nee] [-j N] [-q]",
          "zegelaar inpakken BRON... [MAP] [opties]"},
         "pakt een auditfile (" + Extensies(&Auditfilesoort::bronExtensie) +
             ") in. Zonder DOEL wordt de naam voorgesteld zoals het venster dat doet (boek.xaf "
             "wordt boek.pbl.xfc). DOEL moet de ingepakte extensie van de soort hebben (na de "
             ".pbl-regel). Een ingepakt bestand groter dan 1,4 MB kan daarna in stukken van 1,4 "
             "MB worden geknipt (.xf0, .xf1, ...)."},
        {Soort::uitpakken,
         {"zegelaar uitpakken BRON [DOEL] [--ja | --nee] [-q]",
          "zegelaar uitpakken BRON... [MAP] [opties]"},
         "pakt een ingepakt bestand (" + Extensies(&Auditfilesoort::ingepakteExtensie) +
             ") of een hele reeks stukken (kies het eerste stuk: " +
             Extensies(&Auditfilesoort::eersteStukExtensie) + ") weer uit."},
        {Soort::info,
         {"zegelaar info BESTAND... [--json]"},
         "toont de kop van een ingepakt bestand of eerste stuk en zegt wat het bestand is, met "
         "daaronder de inhoud: formaat en versie, bedrijf, boekjaar en software, gelezen uit "
         "hoogstens de eerste 4 MiB; schrijft niets. Afsluitcode 0 alleen voor een kop van dit "
         "formaat voor de soort die de extensie noemt. Van een auditfile zelf (boek.xaf) toont "
         "info alleen de inhoud."},
        {Soort::controleer,
         {"zegelaar controleer BESTAND... [--inhoud [--streng]] [--json] [-q]"},
         "pakt het hele bestand of de hele reeks stukken in het geheugen uit en vergelijkt "
         "controlegetal en aantallen bytes met de kop; schrijft niets. Ook bestanden die voor "
         "verzending zijn ingepakt worden gecontroleerd."},
    };
}

// Shown in the full help, and in a command's help only for inpakken and uitpakken.
constexpr const char* regelMeerdere =
    "Meerdere bestanden: heeft elk bestand de extensie van een bron van de opdracht, dan is elk "
    "een bron met het voorgestelde doel. Anders is de vorm BRON [DOEL]; is het laatste bestand "
    "een bestaande map, dan komen de voorgestelde namen in die map, ook na meerdere bronnen. "
    "Elk bestand wordt apart verwerkt en een fout stopt de andere niet. Bij meer dan een "
    "bestand volgt een samenvatting op de standaardfout; de afsluitcode is die van de eerste "
    "fout.";

struct Optiehulp {
    const char* naam;
    const char* uitleg;
    std::vector<Soort> bij;
};

const std::vector<Optiehulp>& Opties() {
    // Built once on first use and shared by every later call.
    static const std::vector<Optiehulp> opties = {
        {"--verzending",
         "inpakken voor verzending naar de Tolvaart (zonder .pbl in de naam); zo'n bestand pakt "
         "Zegelaar zelf niet meer uit. Het is niet versleuteld.",
         {Soort::inpakken}},
        {"-j N, --draden N, --threads N",
         "inpakken met N draden (standaard 1; 0: een per processorkern). Met meer dan 1 draad "
         "wordt de bron in stukken van 1,4 MB naast elkaar gecomprimeerd: sneller, iets groter, "
         "en bij elk aantal boven 1 byte voor byte hetzelfde bestand",
         {Soort::inpakken}},
        {"--ja",
         "beantwoord elke vraag met ja (bestaand doel vervangen, knippen)",
         {Soort::inpakken, Soort::uitpakken}},
        {"--nee",
         "beantwoord elke vraag met nee. Zonder --ja of --nee wordt op de terminal gevraagd; is "
         "de standaardinvoer geen terminal, dan is het antwoord nee.",
         {Soort::inpakken, Soort::uitpakken}},
        {"-q, --stil",
         "geen regel op de standaarduitvoer bij succes; meldingen en vragen blijven",
         {Soort::inpakken, Soort::uitpakken, Soort::controleer}},
        {"--inhoud",
         "controleer ook de inhoud, in dezelfde doorgang: goed gevormde XML, aantallen "
         "rekeningen, relaties, dagboeken, boekingen en regels, en de exacte totalen debet en "
         "credit tegen wat het bestand zelf opgeeft. Werkt ook op een auditfile zelf. Elke "
         "bevinding is een fout of let op; alleen een fout maakt de afsluitcode 1.",
         {Soort::controleer}},
        {"--streng", "laat ook elke let op de afsluitcode 1 maken", {Soort::controleer}},
        {"--json",
         "een JSON-object per bestand op een eigen regel (JSON Lines), met \"schema\": 1",
         {Soort::info, Soort::controleer}},
        {"-h, --help", "deze tekst", {}},
        {"--version", "het versienummer", {Soort::versie}},
    };
    return opties;
}

std::string Optieregels(std::optional<Soort> over) {
    std::string uit;
    for (const Optiehulp& optie : Opties()) {
        // --version belongs to the program, not to a command.
        const bool hoort = !over || optie.bij.empty() ||
                           std::find(optie.bij.begin(), optie.bij.end(), *over) != optie.bij.end();
        if (!hoort) {
            continue;
        }
        const std::string naam = "  " + std::string(optie.naam);
        // A name under 16 columns shares its line with the explanation, padded to column 16. A
        // longer name, such as the thread option, stands on its own line, with the explanation
        // indented 16 below it.
        uit += naam.size() < 16 ? Alinea(Links(naam, 16), optie.uitleg)
                                : naam + "\n" + Alinea(std::string(16, ' '), optie.uitleg);
    }
    return uit;
}

std::string Soorten() {
    std::string uit;
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        const std::string kop = Links("  " + std::string(soort->bronExtensie), 8);
        // The piece pattern up to its first '%', followed by 0 and 1 as examples. A pattern
        // without '%' is used whole, since find then gives npos.
        const std::string patroon(soort->stukPatroon.substr(0, soort->stukPatroon.find('%')));
        uit += IsVerwerkbaar(*soort)
                   ? Alinea(kop, std::string(soort->weergaveNaam) + ": ingepakt " +
                                     std::string(soort->ingepakteExtensie) + ", in stukken " +
                                     patroon + "0, " + patroon + "1, ...")
                   : Alinea(kop, std::string(soort->weergaveNaam) + ": wordt niet verwerkt");
    }
    return uit;
}

// An interruption is no result of an engine: the signal handler ends the program with it.
constexpr int afsluitOnderbroken = 130;
constexpr const char* tekstOnderbroken =
    "onderbroken met Ctrl-C (bij een ander signaal n: 128 + n); er blijft geen half bestand "
    "staan";

std::string Afsluitcodes() {
    // 0, 1 and 2 are the program's own. Each engine result follows through AfsluitstatusVan, so
    // the engine's 999 is listed as 99, and the interruption comes last. The 7-column heading
    // lines up the texts.
    std::string uit = Alinea(Links("  0", 7), "gelukt (controleer, info: het bestand is in orde)");
    uit += Alinea(Links("  1", 7),
                  "gestopt bij een controle vooraf: geen geldige naam, bestand bestaat niet, "
                  "extensie niet toegestaan, doel is de bron; controleer en info: niet in orde; "
                  "de standaarduitvoer kan niet geschreven worden");
    uit += Alinea(Links("  2", 7), "verkeerd gebruik");
    for (const Resultaatbetekenis& r : resultaatbetekenissen) {
        uit += Alinea(Links("  " + std::to_string(AfsluitstatusVan(r.code)), 7), r.betekenis);
    }
    uit += Alinea(Links("  " + std::to_string(afsluitOnderbroken), 7), tekstOnderbroken);
    return uit;
}

}  // namespace

// With a command: its usage, its explanation, the rule for several files where it applies, and its
// options, then a return. Without one: every usage, all commands, the rule, all options, the kinds
// and the exit statuses.
void Hulp(std::FILE* uit, std::optional<Soort> over) {
    std::string tekst = "Gebruik:\n";
    for (const Opdrachthulp& opdracht : Opdrachten()) {
        if (!over || opdracht.soort == *over) {
            for (const std::string& regel : opdracht.gebruik) {
                tekst.append("  ").append(regel).append("\n");
            }
        }
    }
    if (over) {
        for (const Opdrachthulp& opdracht : Opdrachten()) {
            if (opdracht.soort == *over) {
                // The explanations begin in lower case after the command's name, so together they
                // read as one sentence.
                const std::string zin =
                    std::string(Opdrachtnaam(*over)).append(" ").append(opdracht.uitleg);
                tekst.append("\n").append(Alinea("", zin));
            }
        }
        if (*over == Soort::inpakken || *over == Soort::uitpakken) {
            tekst.append("\n").append(Alinea("", regelMeerdere));
        }
        tekst.append("\nOpties:\n").append(Optieregels(over));
        std::fputs(tekst.c_str(), uit);
        return;
    }
    // The help and version forms follow the commands' usage lines only in the full text.
    tekst.append("  zegelaar help [OPDRACHT] | --help | --version\n\nOpdrachten:\n");
    for (const Opdrachthulp& opdracht : Opdrachten()) {
        tekst.append(
            Alinea(Links("  " + std::string(Opdrachtnaam(opdracht.soort)), 14), opdracht.uitleg));
    }
    tekst.append("\n").append(Alinea("", regelMeerdere));
    tekst.append("\nOpties:\n").append(Optieregels(std::nullopt));
    tekst.append("\nSoorten:\n").append(Soorten());
    tekst.append("\nAfsluitcodes:\n").append(Afsluitcodes());
    std::fputs(tekst.c_str(), uit);
}

}  // namespace zegelaar::console
