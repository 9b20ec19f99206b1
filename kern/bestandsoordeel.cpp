// Telling packed files from everything that only carries their name. The checks go from the
// name to the header, and the first that fails gives the verdict.
#include "bestandsoordeel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "kopoordeel.h"

namespace zegelaar {

namespace {

// The verdict on the header once the name has named a kind; empty when it is in order.
std::string OordeelOverKop(const InpakKop& kop, const Auditfilesoort& soort, Oordeel& oordeel) {
    // BeoordeelKop compares the header with the kind the extension named. Its result says whether
    // the magic matches, which kind the magic belongs to if any, whether the version is known, and
    // what the sending marks say.
    const Kopoordeel kopoordeel = BeoordeelKop(kop, soort.kenmerk);
    if (!kopoordeel.kenmerkKlopt) {
        // kenmerkVan points at the kind whose magic the header carries. Null means the file begins
        // with no kind's magic at all, which chooses the second message.
        const Auditfilesoort* ander = kopoordeel.kenmerkVan;
        return ander ? "een ingepakt bestand van een andere soort (" +
                           std::string(ander->weergaveNaam) +
                           "), niet van de soort die de "
                           "extensie noemt"
                     : "geen ingepakt bestand: het begint niet met het kenmerk van een soort";
    }
    // herkend is set before the version and sending checks. A file whose name and magic agree
    // therefore stays recognised even when one of those checks gives the verdict.
    oordeel.herkend = true;
    if (!kopoordeel.versieBekend) {
        return "een ingepakt bestand met een kop van versie " + std::to_string(kop.versie) +
               "; Zegelaar kent alleen versie 2";
    }
    // voorVerzending is stored before the contradiction check, so the caller still sees the marks
    // when they contradict each other.
    oordeel.voorVerzending = kopoordeel.voorVerzending;
    if (kopoordeel.Tegenstrijdig()) {
        return "een beschadigd ingepakt bestand: de kenmerken voor verzending in de kop spreken "
               "elkaar tegen";
    }
    return {};
}

// What stands under a name that does not open for reading.
std::string NietTeOpenen(const std::string& pad) {
    std::error_code fout;
    // Existence is checked before the folder test. Passing `fout` keeps is_directory from
    // throwing, and an error there counts as not a folder.
    if (!PadBestaat(pad)) {
        return "een bestand dat niet bestaat";
    }
    if (std::filesystem::is_directory(pad, fout)) {
        return "een map, geen bestand";
    }
    return "geen gewoon bestand, of een dat niet gelezen kan worden";
}

}  // namespace

// The else-if chain below is the order of the checks, and the first check that fails writes
// uitspraak. Only the last branch sets inOrde.
Oordeel Beoordeel(const std::string& pad) {
    Oordeel oordeel;
    const Bestand bestand = OpenOmTeLezen(pad);
    oordeel.geopend = bestand != nullptr;
    Bestandsstatus status;
    // The size is read only for a file that opened; otherwise it stays 0.
    oordeel.grootte = bestand && LeesStatus(pad, status) ? status.grootte : 0;
    if (bestand) {
        oordeel.kop = LeesKop(bestand.get());
        // An empty kind asks BeoordeelKop only whether the header begins with the magic of any
        // kind.
        oordeel.kenmerkBekend = oordeel.kop && BeoordeelKop(*oordeel.kop, {}).kenmerkVan;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    const StukGevonden stuk = ZoekStuk(pad);
    if (!bestand) {
        oordeel.uitspraak = NietTeOpenen(pad);
    } else if (stuk.soort && stuk.nummer > 0) {
        oordeel.uitspraak = "niet het eerste stuk van een reeks: kies " +
                            DiskettestukNaam(pad, stuk.soort->stukPatroon, 0);
    } else if (!gevonden.soort) {
        oordeel.uitspraak = "geen ingepakt bestand: de extensie hoort bij geen ingepakte soort";
    } else if (!IsVerwerkbaar(*gevonden.soort)) {
        oordeel.uitspraak = "een soort die Zegelaar niet verwerkt (" +
                            std::string(gevonden.soort->weergaveNaam) + ")";
    } else if (!oordeel.kop) {
        oordeel.uitspraak = "geen ingepakt bestand: korter dan de kop van 76 bytes";
    } else if (std::string fout = OordeelOverKop(*oordeel.kop, *gevonden.soort, oordeel);
               !fout.empty()) {
        oordeel.uitspraak = fout;
    } else if (gevonden.eersteStuk && oordeel.grootte > blokGrootte) {
        oordeel.herkend = false;
        oordeel.uitspraak =
            "een heel ingepakt bestand onder de naam van een eerste stuk: geef het "
            "de extensie " +
            std::string(gevonden.soort->ingepakteExtensie);
    } else {
        oordeel.inOrde = true;
        oordeel.uitspraak =
            std::string(gevonden.eersteStuk ? "het eerste stuk van een reeks"
                                            : "een ingepakt bestand") +
            ", " + std::string(gevonden.soort->weergaveNaam) +
            (oordeel.voorVerzending ? ", ingepakt voor verzending naar de Tolvaart" : "");
    }
    return oordeel;
}

}  // namespace zegelaar
