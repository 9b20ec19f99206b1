// Telling packed files from everything that only carries their name. The checks go from the
// name to the header, and the first that fails gives the verdict.
#include "oordeel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "opdrachten.h"

namespace zegelaar::console {

namespace {

// Compares only the first six bytes of the kind's mark with the header's mark, so a longer mark
// still matches on its first six bytes; a mark shorter than six bytes never matches.
bool ZelfdeKenmerk(const InpakKop& kop, std::string_view kenmerk) {
    return kenmerk.size() >= 6 &&
           std::equal(kenmerk.begin(), kenmerk.begin() + 6, kop.kenmerk.begin());
}

// The piece number when the path names a later piece (1 and up) of a kind, else 0.
std::uint32_t LaterStuk(const std::string& pad, const Auditfilesoort*& soort) {
    // The extension is lowercased first, so a name written in capitals still matches a kind's
    // piece pattern.
    const std::string extensie = KleineLetters(SplitsPad(pad).extensie);
    for (const Auditfilesoort* kandidaat : Auditfilesoorten) {
        const std::string_view patroon = kandidaat->stukPatroon;
        // The pattern's part before "%d" must be a prefix of the extension, with at least one
        // character after it; a kind whose pattern has no "%d" is skipped.
        const std::size_t plek = patroon.find("%d");
        if (plek == std::string_view::npos || extensie.size() <= plek ||
            extensie.compare(0, plek, patroon.substr(0, plek)) != 0) {
            continue;
        }
        // The rest must be one to five digits without a leading zero. With a pattern "ab%d",
        // "ab12" gives 12, while "ab0", "ab012" and "ab123456" do not match and the loop goes on
        // to the next kind. So piece 0 never counts as a later piece, and stoul cannot overflow.
        const std::string getal = extensie.substr(plek);
        if (std::all_of(getal.begin(), getal.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            getal.size() < 6 && getal[0] != '0') {
            soort = kandidaat;
            return static_cast<std::uint32_t>(std::stoul(getal));
        }
    }
    return 0;
}

// Returns the first kind that Zegelaar processes and whose mark the header carries. A kind it does
// not process is skipped, so such a header counts as having no known mark.
const Auditfilesoort* SoortMetKenmerk(const InpakKop& kop) {
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (IsVerwerkbaar(*soort) && ZelfdeKenmerk(kop, soort->kenmerk)) {
            return soort;
        }
    }
    return nullptr;
}

// The verdict on the header once the name has named a kind; empty when it is in order.
std::string OordeelOverKop(const InpakKop& kop, const Auditfilesoort& soort, Oordeel& oordeel) {
    // When the mark is not the one the name promised, tells another processable kind's header
    // apart from a file with no known mark at all.
    if (!ZelfdeKenmerk(kop, soort.kenmerk)) {
        const Auditfilesoort* ander = SoortMetKenmerk(kop);
        return ander ? "een ingepakt bestand van een andere soort (" +
                           std::string(ander->weergaveNaam) +
                           "), niet van de soort die de "
                           "extensie noemt"
                     : "geen ingepakt bestand: het begint niet met het kenmerk van een soort";
    }
    // Set as soon as the mark matches, so herkend stays true even when the version or shipping
    // checks below fail.
    oordeel.herkend = true;
    if (kop.versie != kopVersie) {
        return "een ingepakt bestand met een kop van versie " + std::to_string(kop.versie) +
               "; Zegelaar kent alleen versie 2";
    }
    // Only two consistent states exist. In a plain file all three shipping marks are off. A file
    // for shipping has voorVerzending 1, the bit set and exactly vulbytesVoorVerzending padding
    // bytes. Any mix of the two is reported as damage.
    const bool gewoon =
        kop.voorVerzending == 0 && (kop.toevalsWoord & verzendBit) == 0 && kop.aantalVulbytes == 0;
    oordeel.voorVerzending = kop.voorVerzending == 1 && (kop.toevalsWoord & verzendBit) != 0 &&
                             kop.aantalVulbytes == vulbytesVoorVerzending;
    if (!gewoon && !oordeel.voorVerzending) {
        return "een beschadigd ingepakt bestand: de kenmerken voor verzending in de kop spreken "
               "elkaar tegen";
    }
    return {};
}

// What stands under a name that does not open for reading.
std::string NietTeOpenen(const std::string& pad) {
    // The error_code keeps is_directory from throwing; if that query fails it yields false, and
    // the generic verdict is given.
    std::error_code fout;
    if (!PadBestaat(pad)) {
        return "een bestand dat niet bestaat";
    }
    if (std::filesystem::is_directory(pad, fout)) {
        return "een map, geen bestand";
    }
    return "geen gewoon bestand, of een dat niet gelezen kan worden";
}

}  // namespace

Oordeel Beoordeel(const std::string& pad) {
    Oordeel oordeel;
    // The size is only asked for a file that opened; otherwise it stays 0.
    const Bestand bestand = OpenOmTeLezen(pad);
    oordeel.geopend = bestand != nullptr;
    oordeel.grootte = oordeel.geopend ? Omvang(pad) : 0;
    Kopbytes bytes{};
    // The header is decoded only when all Kopbytes were read. A shorter file leaves kop empty,
    // which later gives the "korter dan de kop" verdict. kenmerkBekend is judged from the header
    // alone, whatever the name says.
    if (bestand && LeesVol(bestand.get(), bytes.data(), bytes.size()) == bytes.size()) {
        oordeel.kop = DecodeerKop(bytes.data());
        oordeel.kenmerkBekend = SoortMetKenmerk(*oordeel.kop) != nullptr;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    const Auditfilesoort* stukSoort = nullptr;
    // The order of the checks matters, and the first failing one sets the verdict: opening, later
    // piece, extension, processable kind, header length, header contents, then size.
    if (!bestand) {
        oordeel.uitspraak = NietTeOpenen(pad);
    } else if (LaterStuk(pad, stukSoort) > 0) {
        // Points the user to the name of piece 0 of the same series.
        oordeel.uitspraak = "niet het eerste stuk van een reeks: kies " +
                            DiskettestukNaam(pad, stukSoort->stukPatroon, 0);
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
        // inOrde is set only here, once every check above has passed.
        oordeel.inOrde = true;
        oordeel.uitspraak =
            std::string(gevonden.eersteStuk ? "het eerste stuk van een reeks"
                                            : "een ingepakt bestand") +
            ", " + std::string(gevonden.soort->weergaveNaam) +
            (oordeel.voorVerzending ? ", ingepakt voor verzending naar de Tolvaart" : "");
    }
    return oordeel;
}

}  // namespace zegelaar::console
