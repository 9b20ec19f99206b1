// The console program `zegelaar`: packing, unpacking, inspecting and checking audit files
// from a terminal or a script.
#include <cstdio>
#include <string>
#include <vector>

#include "codetabel.h"
#include "hulp.h"
#include "onderbreking.h"
#include "opdrachten.h"
#include "standaarduitvoer.h"
#include "terminaldialoog.h"
#include "zegelaarversie.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

using namespace zegelaar::console;

namespace {

// Runs what the arguments ask for; the exit status.
int Draai(const std::vector<std::string>& argumenten) {
    const Ontleed ontleed = OntleedArgumenten(argumenten);
    if (!ontleed.opdracht) {
        return MeldGebruiksfout(stderr, ontleed.fout);
    }
    const Opdracht& opdracht = *ontleed.opdracht;
    if (opdracht.soort == Soort::hulp) {
        Hulp(stdout, opdracht.hulpOver);
        return afsluitGelukt;
    }
    if (opdracht.soort == Soort::versie) {
        std::puts("zegelaar " ZEGELAAR_VERSIE);
        return afsluitGelukt;
    }
    VangOnderbreking();
    Omgeving omgeving;
    omgeving.foutenIsTerminal = isatty(fileno(stderr)) != 0;
    omgeving.invoerIsTerminal = isatty(fileno(stdin)) != 0;
    return VoerUit(opdracht, omgeving);
}

}  // namespace

int main(int argc, char** argv) {
    const Utf8Uitvoer utf8;
    BewaakStandaarduitvoer();
    return SluitStandaarduitvoer(Draai(std::vector<std::string>(argv + 1, argv + argc)));
}
