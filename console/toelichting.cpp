// One line of detail under a failed check or unpack, from what the files on disk say: what the
// chosen file is, the piece that is missing from a set, or a file shorter than its header says.
#include <string>

#include "bestandsoordeel.h"
#include "bestandstoegang.h"
#include "tekort.h"
#include "toelichting.h"
#include "zichtbaar.h"

namespace zegelaar::console {

std::string Toelichting(const std::string& pad, bool kopGeweigerd) {
    if (!PadBestaat(pad)) {
        return {};
    }
    const Oordeel oordeel = Beoordeel(pad);
    if (!oordeel.inOrde || !oordeel.kop) {
        return Zichtbaar(pad, false) + " is " + oordeel.uitspraak + ".";
    }
    if (oordeel.voorVerzending && kopGeweigerd) {
        return Zichtbaar(pad, false) +
               " is ingepakt voor verzending naar de Tolvaart; het is niet "
               "versleuteld, maar Zegelaar pakt het niet uit.";
    }
    const Tekort tekort = ZoekTekort(pad, *oordeel.kop);
    switch (tekort.soort) {
        case Tekort::Soort::afgekapt:
            return Zichtbaar(pad, false) + " is afgekapt: " + std::to_string(tekort.aanwezig) +
                   " van de " + std::to_string(tekort.beloofd) + " bytes die de kop noemt.";
        case Tekort::Soort::stukOntbreekt:
            return Zichtbaar(tekort.ontbrekendStuk, false) + " ontbreekt: de reeks houdt op na " +
                   std::to_string(tekort.stukken) + (tekort.stukken == 1 ? " stuk." : " stukken.");
        case Tekort::Soort::geen:
            break;
    }
    return {};
}

}  // namespace zegelaar::console
