// "controleer": a packed file or piece set inflated in full with nothing written; intact, or
// each fault named. A file that is no packed file of its kind is named as such, unread.
#include "controleer.h"
#include "afsluiting.h"
#include "bestandsoordeel.h"
#include "bestandstoegang.h"
#include "controleren.h"
#include "getal.h"
#include "inhoudsweergave.h"
#include "terminaldialoog.h"
#include "toelichting.h"
#include "voortgangsregel.h"
#include "zichtbaar.h"

namespace zegelaar::console {

int Controleer(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving) {
    // --inhoud and --json take the extended check; below is the plain one.
    if (opdracht.inhoud || opdracht.json) {
        return ControleerUitgebreid(pad, opdracht, omgeving);
    }
    const std::string naam = Zichtbaar(pad, false);
    const Oordeel oordeel = Beoordeel(pad);
    // A file not recognised as a packed file of its kind is reported with the verdict and is not
    // inflated.
    if (!oordeel.herkend) {
        std::fprintf(omgeving.fouten, "%s: %s is niet in orde:\n%s: %s is %s.\n", programmanaam,
                     naam.c_str(), programmanaam, naam.c_str(), oordeel.uitspraak.c_str());
        return afsluitGeweigerd;
    }
    Voortgangsregel voortgang(omgeving.fouten, omgeving.foutenIsTerminal, omgeving.melder);
    const Controleverslag verslag = ControleerIngepakt(pad, &voortgang);
    // A recognised file whose verdict is not in order fails even when inflation is whole. Each
    // fault follows, then the explanation if Toelichting has one.
    if (!verslag.Heel() || !oordeel.inOrde) {
        std::fprintf(omgeving.fouten, "%s: %s is niet in orde:\n", programmanaam, naam.c_str());
        for (const std::string& fout : verslag.fouten) {
            std::fprintf(omgeving.fouten, "%s: %s\n", programmanaam, fout.c_str());
        }
        if (const std::string detail = Toelichting(pad); !detail.empty()) {
            std::fprintf(omgeving.fouten, "%s: %s\n", programmanaam, detail.c_str());
        }
        return afsluitGeweigerd;
    }
    // Quiet success prints nothing, but faults above are still reported.
    if (opdracht.stil) {
        return afsluitGelukt;
    }
    // Packed size as a percentage of unpacked: 400 of 1000 bytes gives 40. With nothing unpacked
    // the ratio is 0, which avoids dividing by zero.
    const double verhouding = verslag.uitgepakt ? 100.0 * static_cast<double>(verslag.ingepakt) /
                                                      static_cast<double>(verslag.uitgepakt)
                                                : 0.0;
    // The count is named "bestand" for one piece and "stukken" for more.
    std::fprintf(omgeving.uit,
                 "In orde: %s (%u %s): %llu bytes uitgepakt, %llu bytes ingepakt (%s %%), "
                 "controlegetal %08x%s\n",
                 naam.c_str(), verslag.stukken, verslag.stukken == 1 ? "bestand" : "stukken",
                 static_cast<unsigned long long>(verslag.uitgepakt),
                 static_cast<unsigned long long>(verslag.ingepakt), Decimaal(verhouding).c_str(),
                 verslag.adler, verslag.kop.voorVerzending ? ", ingepakt voor verzending" : "");
    return afsluitGelukt;
}

}  // namespace zegelaar::console
