// The console program's command line: which command, its files and its options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zegelaar::console {

enum class Soort { inpakken, uitpakken, info, controleer, hulp, versie };

// How questions are answered: asked on the terminal, or always yes or no.
enum class Antwoord { vragen, ja, nee };

struct Opdracht {
    Soort soort = Soort::hulp;
    // The file arguments in their order; which are sources and which a target is settled
    // when the command runs (see Taken), since a folder can only be told on disk.
    std::vector<std::string> bestanden;
    bool voorVerzending = false;
    bool stil = false;    // -q: no success line
    bool inhoud = false;  // controleer --inhoud: the content check too
    bool streng = false;  // --streng: a finding to note counts as a fault
    bool json = false;    // info and controleer: JSON Lines
    Antwoord antwoord = Antwoord::vragen;
    // Pack threads as given with -j, --threads or --draden; 0 means one per core.
    unsigned draden = 1;
    // For `hulp`: the command whose usage is asked for, none for the whole help.
    std::optional<Soort> hulpOver;
};

// The most pack threads the command line accepts: each one holds a few blocks of memory.
inline constexpr unsigned meesteDraden = 64;

// The command, or the Dutch reason why the arguments are not one.
struct Ontleed {
    std::optional<Opdracht> opdracht;
    std::string fout;
};

Ontleed OntleedArgumenten(const std::vector<std::string>& argumenten);

// The name of a command as it is typed.
const char* Opdrachtnaam(Soort soort);

}  // namespace zegelaar::console
