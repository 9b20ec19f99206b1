// The console program's commands, each returning the program's exit status.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "inpakkop.h"
#include "opdrachtregel.h"
#include "resultaatcodes.h"

namespace zegelaar::console {

class Vrager;

// Where a command reads and writes, and whether those are terminals.
struct Omgeving {
    std::FILE* uit = stdout;
    std::FILE* fouten = stderr;
    std::FILE* invoer = stdin;
    bool foutenIsTerminal = false;
    bool invoerIsTerminal = false;
    // Where questions go when this file's output is held back behind other files'.
    Vrager* vrager = nullptr;
};

// Exit statuses besides the engines' own result codes, which are exit statuses as they are.
enum Afsluiting : int {
    afsluitGelukt = inpakGelukt,
    afsluitGeweigerd = 1,  // a page check stopped the action, or the file is not in order
    afsluitGebruik = 2,    // wrong usage
    afsluitNietVervangen = uitpakNietVervangen,
    afsluitKopGeweigerd = 99,  // the engine's 999, which does not fit an exit status
};

// The exit status for an engine's result code.
constexpr int AfsluitstatusVan(int resultaat) {
    return resultaat == uitpakKopGeweigerd ? afsluitKopGeweigerd : resultaat;
}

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

// A file's size; 0 when its status can't be read.
std::uint64_t Omvang(const std::string& pad);

// The header at the start of a packed file or first piece; false when there is none.
bool LeesKop(const std::string& pad, InpakKop& kop);

// Says why the arguments are wrong, with the pointer to the help; the status of wrong usage.
int MeldGebruiksfout(std::FILE* fouten, const std::string& reden);

// Runs the command for each of its files in turn; the status of the first failure.
int VoerUit(const Opdracht& opdracht, const Omgeving& omgeving);

int Inpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving);
int Uitpakken(const Taak& taak, const Opdracht& opdracht, const Omgeving& omgeving);
int Info(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving);
int Controleer(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving);

// The whole help, or the usage of one command.
void Hulp(std::FILE* uit, std::optional<Soort> over = std::nullopt);

// Text with every byte that is not printable shown as \xNN; `alleenAscii` escapes bytes
// from 0x80 up too (a header's bytes), otherwise those pass (a path in UTF-8).
std::string Zichtbaar(const std::string& tekst, bool alleenAscii);

// The line of detail under a failed `controleer` or `uitpakken`: what the file is, or which
// piece is missing; empty when there is nothing to add. `kopGeweigerd`: the unpacker refused
// the header, and a file packed for sending is then told as what it is.
std::string Toelichting(const std::string& pad, bool kopGeweigerd = false);

}  // namespace zegelaar::console
