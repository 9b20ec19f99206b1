// Which arguments are sources and which is a target, and running the command for each source:
// one file as it is, several side by side. One file's failure does not stop the others.
#include <algorithm>
#include <filesystem>
#include <thread>

#include "bestandsnaam.h"
#include "bundel.h"
#include "controleer.h"
#include "info.h"
#include "mapwandeling.h"
#include "opdrachten.h"
#include "terminaldialoog.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// True when the path has an extension this command takes as a source.
bool IsBronVoor(Soort soort, const std::string& pad) {
    if (soort == Soort::inpakken) {
        return ZoekSoortVanBron(pad) != nullptr;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    return gevonden.soort && IsVerwerkbaar(*gevonden.soort);
}

bool IsMap(const std::string& pad) {
    std::error_code fout;
    return std::filesystem::is_directory(pad, fout);
}

struct Verdeling {
    std::vector<Taak> taken;
    std::string fout;  // wrong usage
};

Verdeling Verdeel(const Opdracht& opdracht) {
    const std::vector<std::string>& b = opdracht.bestanden;
    if (std::find(b.begin(), b.end(), "-") != b.end()) {
        return {{},
                "'-' kan hier niet: een ingepakt bestand gaat niet naar de standaarduitvoer en "
                "komt niet van de standaardinvoer (de kop wordt aan het eind opnieuw geschreven, "
                "en stukken worden bij hun naam gevonden)"};
    }
    const bool schrijft = opdracht.soort == Soort::inpakken || opdracht.soort == Soort::uitpakken;
    const bool alleBronnen = std::all_of(b.begin(), b.end(), [&](const std::string& pad) {
        return IsBronVoor(opdracht.soort, pad);
    });
    Verdeling verdeling;
    if (!schrijft || alleBronnen || b.size() == 1) {
        for (const std::string& pad : b) {
            verdeling.taken.push_back({pad, std::nullopt, false});
        }
        return verdeling;
    }
    const bool inMap = IsMap(b.back());
    if (!inMap && b.size() > 2) {
        return {{},
                std::string("te veel bestanden voor '") + Opdrachtnaam(opdracht.soort) +
                    "': alleen als elk een bron is, of als het laatste een bestaande map is"};
    }
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        verdeling.taken.push_back({b[i], b.back(), inMap});
    }
    return verdeling;
}

// A folder in `map`'s layout below a target folder.
std::string Onder(const std::string& doel, const std::string& deelmap) {
    const bool scheiding = !doel.empty() && (doel.back() == '/' || doel.back() == '\\');
    return deelmap.empty() ? doel : doel + (scheiding ? "" : "/") + deelmap;
}

// Each folder among the sources replaced by the files in it and below it; a target folder then
// receives them in the same layout.
Verdeling BreidMappenUit(const Opdracht& opdracht, Verdeling verdeling) {
    Verdeling uit;
    if (!opdracht.recursief) {
        return verdeling;
    }
    for (Taak& taak : verdeling.taken) {
        if (!IsMap(taak.bron)) {
            uit.taken.push_back(std::move(taak));
            continue;
        }
        const std::string naam = Zichtbaar(taak.bron, false);
        if (taak.doel && !taak.doelIsMap) {
            return {{},
                    "'" + naam + "' is een map; het doel kan dan alleen een bestaande map zijn"};
        }
        for (const Gevonden& g : Doorloop(taak.bron, [&](const std::string& pad) {
                 return IsBronVoor(opdracht.soort, pad);
             })) {
            uit.taken.push_back(
                {g.pad, taak.doel ? std::optional(Onder(*taak.doel, g.deelmap)) : std::nullopt,
                 taak.doelIsMap});
        }
    }
    if (uit.taken.empty()) {
        return {
            {},
            std::string("geen bestand gevonden dat '") + Opdrachtnaam(opdracht.soort) + "' neemt"};
    }
    return uit;
}

int VoerTaakUit(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving) {
    // As gzip does: the folder is passed by with a word on how to take its files, and the
    // others go on. `info` says what a folder is in its own verdict.
    if (opdracht.soort != Soort::info && IsMap(taak.bron)) {
        std::fprintf(omgeving.fouten,
                     "%s: %s is een map; gebruik -r (--recursief) om de bestanden erin te nemen\n",
                     programmanaam, Zichtbaar(taak.bron, false).c_str());
        return afsluitGeweigerd;
    }
    if (taak.doel && taak.doelIsMap) {
        // A folder below the named target, for a file found with -r.
        std::error_code fout;
        std::filesystem::create_directories(*taak.doel, fout);
    }
    switch (opdracht.soort) {
        case Soort::inpakken:
            return Inpakken(taak, opdracht, omgeving);
        case Soort::uitpakken:
            return Uitpakken(taak, opdracht, omgeving);
        case Soort::info:
            return Info(taak.bron, opdracht, omgeving);
        case Soort::controleer:
            return Controleer(taak.bron, opdracht, omgeving);
        case Soort::hulp:
        case Soort::versie:
            break;
    }
    return afsluitGebruik;
}

const char* Voltooid(Soort soort) {
    switch (soort) {
        case Soort::inpakken:
            return "ingepakt";
        case Soort::uitpakken:
            return "uitgepakt";
        default:
            return "in orde";
    }
}

// Several files: up to -j of them at once, each packed with one thread, so that every packed
// file is what packing it alone writes.
std::vector<int> VoerMeerdereUit(const std::vector<Taak>& taken, const Opdracht& opdracht,
                                 const Omgeving& omgeving) {
    Opdracht perBestand = opdracht;
    perBestand.draden = 1;
    std::vector<Bundelwerk> werk;
    for (const Taak& taak : taken) {
        werk.push_back({taak.bron, KleineLetters(DoelVan(taak, opdracht)), Omvang(taak.bron)});
    }
    const unsigned werkers =
        opdracht.draden > 0 ? opdracht.draden : std::max(1u, std::thread::hardware_concurrency());
    return VoerBundelUit(werk, werkers, omgeving, [&](std::size_t i, const Omgeving& eigen) {
        // JSON Lines: one object a line, no blank line between.
        if (opdracht.soort == Soort::info && !opdracht.json && i > 0) {
            std::fputc('\n', eigen.uit);
        }
        return VoerTaakUit(taken[i], perBestand, eigen);
    });
}

}  // namespace

int MeldGebruiksfout(std::FILE* fouten, const std::string& reden) {
    std::fprintf(fouten, "%s: %s\nGebruik '%s --help' voor de opdrachten.\n", programmanaam,
                 reden.c_str(), programmanaam);
    return afsluitGebruik;
}

int VoerUit(const Opdracht& opdracht, const Omgeving& omgeving) {
    const Verdeling verdeling = BreidMappenUit(opdracht, Verdeel(opdracht));
    if (!verdeling.fout.empty()) {
        return MeldGebruiksfout(omgeving.fouten, verdeling.fout);
    }
    const std::vector<int> statussen =
        verdeling.taken.size() == 1
            ? std::vector<int>{VoerTaakUit(verdeling.taken.front(), opdracht, omgeving)}
            : VoerMeerdereUit(verdeling.taken, opdracht, omgeving);
    int eersteFout = afsluitGelukt;
    std::size_t gelukt = 0;
    for (const int status : statussen) {
        gelukt += status == afsluitGelukt ? 1 : 0;
        if (eersteFout == afsluitGelukt) {
            eersteFout = status;
        }
    }
    if (verdeling.taken.size() > 1) {
        std::fflush(omgeving.uit);
        std::fprintf(omgeving.fouten, "%zu van %zu bestanden %s\n", gelukt, verdeling.taken.size(),
                     Voltooid(opdracht.soort));
    }
    return eersteFout;
}

}  // namespace zegelaar::console
