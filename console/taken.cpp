// Which arguments are sources and which is a target, and running the command for each source
// in turn. One file's failure does not stop the others.
#include <algorithm>
#include <filesystem>

#include "bestandsnaam.h"
#include "opdrachten.h"
#include "terminaldialoog.h"

namespace zegelaar::console {

namespace {

// True when the path has an extension this command takes as a source.
bool IsBronVoor(Soort soort, const std::string& pad) {
    // For packing, any known source kind counts. For the other commands, the name must carry the
    // packed extension of a kind that Zegelaar processes.
    if (soort == Soort::inpakken) {
        return ZoekSoortVanBron(pad) != nullptr;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    return gevonden.soort && IsVerwerkbaar(*gevonden.soort);
}

// False also when the path does not exist or cannot be queried, since the error_code absorbs the
// failure.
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
    // "-" is refused wherever it stands among the files.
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
    // Reading commands, lists made only of sources, and single files give one task per argument
    // without a target. For example "uitpakken a.x b.y", where both are sources, gives two tasks.
    if (!schrijft || alleBronnen || b.size() == 1) {
        for (const std::string& pad : b) {
            verdeling.taken.push_back({pad, std::nullopt, false});
        }
        return verdeling;
    }
    // Otherwise the last argument is the target. An existing folder takes any number of sources,
    // while a file target takes exactly one. For example "inpakken a b uit", with "uit" an
    // existing folder, gives two tasks into it; "inpakken a b c" is refused.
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

// Help and version never reach here as tasks; should they, the result is the wrong-usage status.
int VoerTaakUit(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving) {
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

// The word that closes the summary line; info and controleer both use "in orde".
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

}  // namespace

int MeldGebruiksfout(std::FILE* fouten, const std::string& reden) {
    std::fprintf(fouten, "%s: %s\nGebruik '%s --help' voor de opdrachten.\n", programmanaam,
                 reden.c_str(), programmanaam);
    return afsluitGebruik;
}

// Every task runs even after a failure, and the status of the first failing task is returned.
int VoerUit(const Opdracht& opdracht, const Omgeving& omgeving) {
    const Verdeling verdeling = Verdeel(opdracht);
    if (!verdeling.fout.empty()) {
        return MeldGebruiksfout(omgeving.fouten, verdeling.fout);
    }
    int eersteFout = afsluitGelukt;
    std::size_t gelukt = 0;
    for (const Taak& taak : verdeling.taken) {
        // JSON Lines: one object a line, no blank line between.
        if (opdracht.soort == Soort::info && !opdracht.json && &taak != &verdeling.taken.front()) {
            std::fputc('\n', omgeving.uit);
        }
        const int status = VoerTaakUit(taak, opdracht, omgeving);
        gelukt += status == afsluitGelukt ? 1 : 0;
        if (eersteFout == afsluitGelukt) {
            eersteFout = status;
        }
    }
    // The summary appears only with more than one task. Standard output is flushed first so that
    // the summary follows the written results when both streams share a terminal.
    if (verdeling.taken.size() > 1) {
        std::fflush(omgeving.uit);
        std::fprintf(omgeving.fouten, "%zu van %zu bestanden %s\n", gelukt, verdeling.taken.size(),
                     Voltooid(opdracht.soort));
    }
    return eersteFout;
}

}  // namespace zegelaar::console
