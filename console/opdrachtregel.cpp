// Reading the console program's arguments. Options may stand anywhere after the command.
#include "opdrachtregel.h"

#include <array>
#include <utility>

namespace zegelaar::console {

namespace {

// Pairs a typed command name with its kind. Only the four commands that take files are listed, so
// hulp and versie cannot be typed as a command name.
struct Naam {
    const char* naam;
    Soort soort;
};

constexpr std::array<Naam, 4> opdrachtnamen{{
    {"inpakken", Soort::inpakken},
    {"uitpakken", Soort::uitpakken},
    {"info", Soort::info},
    {"controleer", Soort::controleer},
}};

// An exact, case-sensitive match; for example "Inpakken" is not found.
const Naam* ZoekOpdracht(const std::string& tekst) {
    for (const Naam& kandidaat : opdrachtnamen) {
        if (tekst == kandidaat.naam) {
            return &kandidaat;
        }
    }
    return nullptr;
}

// A parse result without a command, carrying the reason.
Ontleed Fout(std::string tekst) {
    return {std::nullopt, std::move(tekst)};
}

// A command without files, so help and version skip the later check that at least one file was
// given.
Ontleed Alleen(Soort soort, std::optional<Soort> hulpOver = std::nullopt) {
    Opdracht opdracht;
    opdracht.soort = soort;
    opdracht.hulpOver = hulpOver;
    return {opdracht, {}};
}

bool IsHulp(const std::string& a) {
    return a == "--help" || a == "-h";
}

// The content options: --json for info and controleer, --inhoud and --streng for controleer.
bool ZetInhoudsoptie(const std::string& optie, Opdracht& opdracht) {
    // Each option is taken only by the commands it applies to. Anything else returns false, and
    // ZetOptie goes on with its remaining options.
    const bool leest = opdracht.soort == Soort::info || opdracht.soort == Soort::controleer;
    if (optie == "--json" && leest) {
        opdracht.json = true;
    } else if (optie == "--inhoud" && opdracht.soort == Soort::controleer) {
        opdracht.inhoud = true;
    } else if (optie == "--streng" && opdracht.soort == Soort::controleer) {
        opdracht.streng = true;
    } else {
        return false;
    }
    return true;
}

// Applies one option to the command; false when it does not belong there.
bool ZetOptie(const std::string& optie, Opdracht& opdracht, std::string& fout) {
    const bool schrijft = opdracht.soort == Soort::inpakken || opdracht.soort == Soort::uitpakken;
    // The options are tried in turn, and the first that fits the command is applied. -q and --stil
    // are refused only for info.
    if (optie == "--verzending" && opdracht.soort == Soort::inpakken) {
        opdracht.voorVerzending = true;
        return true;
    }
    if ((optie == "-q" || optie == "--stil") && opdracht.soort != Soort::info) {
        opdracht.stil = true;
        return true;
    }
    if (ZetInhoudsoptie(optie, opdracht)) {
        return true;
    }
    const bool isJa = optie == "--ja";
    if ((isJa || optie == "--nee") && schrijft) {
        const Antwoord nieuw = isJa ? Antwoord::ja : Antwoord::nee;
        // Repeating the same answer is accepted, but a conflicting one is an error. For example
        // "--ja --ja" is fine, while "--ja --nee" is refused.
        if (opdracht.antwoord != Antwoord::vragen && opdracht.antwoord != nieuw) {
            fout = "--ja en --nee sluiten elkaar uit";
            return false;
        }
        opdracht.antwoord = nieuw;
        return true;
    }
    // This is also reached for a known option given to a command that does not take it, such as
    // --verzending with uitpakken, which is then reported as unknown.
    fout = "onbekende optie '" + optie + "'";
    return false;
}

// Reads the thread count of -j, --threads or --draden; false when it is not a number in range.
bool ZetDraden(const std::string& optie, const std::string& waarde, Opdracht& opdracht,
               std::string& fout) {
    // The thread options belong to packing only.
    if (opdracht.soort != Soort::inpakken) {
        fout = "onbekende optie '" + optie + "'";
        return false;
    }
    unsigned aantal = 0;
    // At most three characters, each a digit. Non-digits still pass through the sum, but it is
    // discarded once getal is false, and three digits cap the value at 999. For example "12" gives
    // 12 and "065" gives 65, while "100" exceeds meesteDraden and "" is refused. 0 is accepted.
    bool getal = !waarde.empty() && waarde.size() <= 3;
    for (const char c : waarde) {
        getal = getal && c >= '0' && c <= '9';
        aantal = aantal * 10 + static_cast<unsigned>(c - '0');
    }
    if (!getal || aantal > meesteDraden) {
        fout = "'" + optie + "' verwacht een aantal draden van 0 tot en met " +
               std::to_string(meesteDraden) + ", niet '" + waarde + "'";
        return false;
    }
    opdracht.draden = aantal;
    return true;
}

// The option's name and its attached value for -jN, --threads=N and --draden=N.
std::pair<std::string, std::optional<std::string>> SplitsOptie(const std::string& a) {
    // "--threads=8" gives ("--threads", "8"). "--threads=" gives an empty value, which ZetDraden
    // refuses. "-j4" gives ("-j", "4"). A bare "-j" or "--threads" has no value, so the caller
    // takes the next argument.
    for (const char* lang : {"--threads", "--draden"}) {
        const std::string metIs = std::string(lang) + "=";
        if (a.rfind(metIs, 0) == 0) {
            return {lang, a.substr(metIs.size())};
        }
    }
    if (a.size() > 2 && a.rfind("-j", 0) == 0) {
        return {"-j", a.substr(2)};
    }
    return {a, std::nullopt};
}

// `zegelaar help [OPDRACHT]`.
Ontleed HulpOpdracht(const std::vector<std::string>& argumenten) {
    // "help" alone gives the whole help; "help X" gives X's help when X is one of the four
    // commands. More arguments, or an unknown name, are an error; "help help" is one such case.
    if (argumenten.size() == 1) {
        return Alleen(Soort::hulp);
    }
    const Naam* over = ZoekOpdracht(argumenten[1]);
    if (argumenten.size() > 2 || !over) {
        return Fout("'help' kent alleen de opdrachten inpakken, uitpakken, info en controleer");
    }
    return Alleen(Soort::hulp, over->soort);
}

}  // namespace

// Returns "" for a kind that has no entry in opdrachtnamen.
const char* Opdrachtnaam(Soort soort) {
    for (const Naam& naam : opdrachtnamen) {
        if (naam.soort == soort) {
            return naam.naam;
        }
    }
    return "";
}

Ontleed OntleedArgumenten(const std::vector<std::string>& argumenten) {
    // Order of the checks: no arguments, then a lone -h/--help, then a lone --version, then
    // "help", then a command name. "--version" followed by more arguments ends up as an unknown
    // command.
    if (argumenten.empty()) {
        return Fout("geen opdracht gegeven");
    }
    const std::string& eerste = argumenten[0];
    if (argumenten.size() == 1 && IsHulp(eerste)) {
        return Alleen(Soort::hulp);
    }
    if (argumenten.size() == 1 && eerste == "--version") {
        return Alleen(Soort::versie);
    }
    if (eerste == "help") {
        return HulpOpdracht(argumenten);
    }
    const Naam* naam = ZoekOpdracht(eerste);
    if (!naam) {
        return Fout("onbekende opdracht '" + eerste + "'");
    }
    Opdracht opdracht;
    opdracht.soort = naam->soort;
    // After "--", every argument is a file, even one starting with '-' or a second "--".
    bool alleenBestanden = false;
    for (std::size_t i = 1; i < argumenten.size(); ++i) {
        const std::string& a = argumenten[i];
        if (!alleenBestanden && a == "--") {
            alleenBestanden = true;
        } else if (!alleenBestanden && IsHulp(a)) {
            return Alleen(Soort::hulp, naam->soort);
        } else if (!alleenBestanden && a.size() > 1 && a[0] == '-') {
            std::string fout;
            auto [optie, waarde] = SplitsOptie(a);
            if (optie == "-j" || optie == "--threads" || optie == "--draden") {
                // Without an attached value, the next argument is consumed as the count through
                // ++i. A thread option as the last argument is an error.
                if (!waarde && i + 1 == argumenten.size()) {
                    return Fout("'" + optie + "' heeft een aantal draden nodig");
                }
                if (!ZetDraden(optie, waarde ? *waarde : argumenten[++i], opdracht, fout)) {
                    return Fout(fout);
                }
            } else if (!ZetOptie(a, opdracht, fout)) {
                return Fout(fout);
            }
        } else {
            opdracht.bestanden.push_back(a);
        }
    }
    // Every command parsed here needs at least one file.
    if (opdracht.bestanden.empty()) {
        return Fout(std::string("'") + naam->naam + "' heeft een bestand nodig");
    }
    return {opdracht, {}};
}

}  // namespace zegelaar::console
