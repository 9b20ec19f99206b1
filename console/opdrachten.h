// Running the console program's commands: the files of a command and the two commands that
// write, each returning the program's exit status.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "afsluiting.h"
#include "omgeving.h"
#include "opdrachtregel.h"

namespace zegelaar::console {

// One file of a command: a source, and the target the user named for it, either as a file
// or as the folder to write into.
struct Taak {
    std::string bron;
    std::optional<std::string> doel;
    bool doelIsMap = false;
};

// The file a writing command's task writes (for a cut, the packed file its pieces are named
// after); empty for the commands that only read.
std::string DoelVan(const Taak& taak, const Opdracht& opdracht);

// Says why the arguments are wrong, with the pointer to the help; the status of wrong usage.
int MeldGebruiksfout(std::FILE* fouten, const std::string& reden);

// Runs the command for each of its files in turn; the status of the first failure.
int VoerUit(const Opdracht& opdracht, const Omgeving& omgeving);

int Inpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving);
int Uitpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving);

}  // namespace zegelaar::console
