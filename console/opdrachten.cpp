// "inpakken" and "uitpakken": the pages' actions with the terminal as dialogue, and one line
// on standard output that says what the action reports it wrote.
#include "opdrachten.h"

#include <algorithm>
#include <thread>

#include "actie.h"
#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "getal.h"
#include "inpakactie.h"
#include "terminaldialoog.h"
#include "toelichting.h"
#include "uitpakactie.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// A refusal and a target that was not replaced get their own codes whatever the result says. Only
// an action that actually ran has its result mapped through AfsluitstatusVan.
int AfsluitcodeVan(const Actieuitkomst& uitkomst) {
    switch (uitkomst.afloop) {
        case Afloop::geweigerd:
            return afsluitGeweigerd;
        case Afloop::nietVervangen:
            return afsluitNietVervangen;
        case Afloop::uitgevoerd:
            break;
    }
    return AfsluitstatusVan(uitkomst.resultaat);
}

// The packed size as a percentage of the source, for example 250 of 1000 bytes gives
// Decimaal(25.0) followed by " %". An empty source gives "-" instead of dividing by zero.
std::string Verhouding(std::uint64_t ingepakt, std::uint64_t bron) {
    if (bron == 0) {
        return "-";
    }
    return Decimaal(100.0 * static_cast<double>(ingepakt) / static_cast<double>(bron)) + " %";
}

// One pack thread per core; 1 where the system does not say.
unsigned AantalKernen() {
    // hardware_concurrency returns 0 when the count is unknown; max turns that into 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

// The proposed name of a target, moved into the folder the user named.
std::string InMap(const std::string& map, const std::string& voorstel) {
    // Only the name and extension of the proposal are kept, and its own folder is dropped.
    const Paddelen delen = SplitsPad(voorstel);
    // A separator is added unless the folder already ends in one, which shows as its name part
    // starting at its very end. An empty folder string also gets a separator.
    const bool scheiding = !map.empty() && NaamBegin(map) == map.size();
    return map + (scheiding ? "" : std::string(1, Mapscheiding())) +
           MaakPad("", "", delen.naam, delen.extensie);
}

// The target of a pack: proposed, in a folder, or named and given the ".pbl" rule.
std::string InpakDoel(const Taak& taak, bool voorVerzending) {
    // The proposal is worked out even when the user named a target, because a folder target takes
    // its name from it.
    const std::string voorstel = StelInpakkenVoor(taak.bron, voorVerzending).doel;
    if (!taak.doel) {
        return voorstel;
    }
    return taak.doelIsMap ? InMap(*taak.doel, voorstel) : PblRegel(*taak.doel, voorVerzending);
}

// A named target that the unpacker would not take for the source's kind; empty when fine.
std::string VerkeerdeExtensie(const std::string& bron, const std::string& doel) {
    // Accepts the target when the source has no known kind. It also accepts it when the target's
    // extension names the same kind and is not a first piece's name. Otherwise it returns a
    // message saying which extension unpacking requires.
    const Auditfilesoort* soort = ZoekSoortVanBron(bron);
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(doel);
    if (!soort || (gevonden.soort == soort && !gevonden.eersteStuk)) {
        return {};
    }
    return Zichtbaar(doel, false) + ": een ingepakt bestand van deze soort moet de extensie " +
           std::string(soort->ingepakteExtensie) + " hebben; anders neemt uitpakken het niet aan.";
}

std::string UitpakDoel(const Taak& taak) {
    const std::string voorstel = StelUitpakkenVoor(taak.bron).doel;
    // A named file is used exactly as given; unlike packing, no extension rule is applied.
    return !taak.doel ? voorstel : taak.doelIsMap ? InMap(*taak.doel, voorstel) : *taak.doel;
}

}  // namespace

// Commands that only read have no target and get an empty string.
std::string DoelVan(const Taak& taak, const Opdracht& opdracht) {
    switch (opdracht.soort) {
        case Soort::inpakken:
            return InpakDoel(taak, opdracht.voorVerzending);
        case Soort::uitpakken:
            return UitpakDoel(taak);
        default:
            return {};
    }
}

int Inpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving) {
    std::string doel = InpakDoel(taak, opdracht.voorVerzending);
    // Only a target named as a file is checked. It is refused before anything is written, and the
    // command ends with afsluitGeweigerd.
    if (taak.doel && !taak.doelIsMap) {
        if (const std::string fout = VerkeerdeExtensie(taak.bron, doel); !fout.empty()) {
            std::fprintf(omgeving.fouten, "%s: %s\n", programmanaam, fout.c_str());
            return afsluitGeweigerd;
        }
    }
    // Progress and questions go to the error stream, so standard output carries only the result
    // line.
    Voortgangsregel voortgang(omgeving.fouten, omgeving.foutenIsTerminal, omgeving.melder);
    Terminaldialoog dialoog(omgeving.fouten, omgeving.invoer, opdracht.antwoord,
                            omgeving.invoerIsTerminal, voortgang, omgeving.vrager);
    const Actieuitkomst uitkomst =
        zegelaar::Inpakken(dialoog, taak.bron, doel, opdracht.voorVerzending,
                           opdracht.draden > 0 ? opdracht.draden : AantalKernen());
    const int code = AfsluitcodeVan(uitkomst);
    // The result line is printed only after success, and not with -q.
    if (code != afsluitGelukt || opdracht.stil) {
        return code;
    }
    const std::string naam = Zichtbaar(uitkomst.geschreven, false);
    std::fprintf(omgeving.uit, "Ingepakt: %s (%llu bytes, %s van %llu bytes)\n", naam.c_str(),
                 static_cast<unsigned long long>(uitkomst.grootte),
                 Verhouding(uitkomst.grootte, uitkomst.bronGrootte).c_str(),
                 static_cast<unsigned long long>(uitkomst.bronGrootte));
    // A cut pack names its first and last piece from the source kind's piece pattern. For 3 pieces
    // these are pieces 0 and 2.
    if (uitkomst.stukken > 0) {
        const std::string_view patroon = ZoekSoortVanBron(taak.bron)->stukPatroon;
        std::fprintf(
            omgeving.uit, "Geknipt in %u stukken: %s t/m %s\n", uitkomst.stukken,
            Zichtbaar(DiskettestukNaam(uitkomst.geschreven, patroon, 0), false).c_str(),
            Zichtbaar(DiskettestukNaam(uitkomst.geschreven, patroon, uitkomst.stukken - 1), false)
                .c_str());
    }
    return code;
}

int Uitpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving) {
    std::string doel = UitpakDoel(taak);
    Voortgangsregel voortgang(omgeving.fouten, omgeving.foutenIsTerminal, omgeving.melder);
    Terminaldialoog dialoog(omgeving.fouten, omgeving.invoer, opdracht.antwoord,
                            omgeving.invoerIsTerminal, voortgang, omgeving.vrager);
    const Actieuitkomst uitkomst = zegelaar::Uitpakken(dialoog, taak.bron, doel);
    const int code = AfsluitcodeVan(uitkomst);
    // Every failure except a target that was not replaced gets an explanation of the source.
    // Toelichting is told whether the header was what got refused.
    if (code != afsluitGelukt && code != afsluitNietVervangen) {
        if (const std::string detail = Toelichting(taak.bron, code == afsluitKopGeweigerd);
            !detail.empty()) {
            std::fprintf(omgeving.fouten, "%s: %s\n", programmanaam, detail.c_str());
        }
    }
    if (code == afsluitGelukt && !opdracht.stil) {
        std::fprintf(omgeving.uit, "Uitgepakt: %s (%llu bytes)\n",
                     Zichtbaar(uitkomst.geschreven, false).c_str(),
                     static_cast<unsigned long long>(uitkomst.grootte));
    }
    return code;
}

}  // namespace zegelaar::console
