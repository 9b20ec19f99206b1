// "info": the header of a packed file in readable Dutch, whether the unpacker would take it,
// and in plain words what the file is. Exit status 0 only for a header of this format.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "afsluiting.h"
#include "bestandsnaam.h"
#include "bestandsoordeel.h"
#include "bestandstoegang.h"
#include "info.h"
#include "inhoudsregel.h"
#include "inhoudsweergave.h"
#include "kopoordeel.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// Turns a seconds count from the header into local time, such as "05-03-2021 14:07:09". When the
// conversion fails or the text would not fit the 64-byte buffer, the row reads "onbekend" instead
// of an empty or partial date.
std::string Tijd(std::int32_t seconden) {
    const std::time_t t = seconden;
    const std::tm* lokaal = std::localtime(&t);
    char tekst[64];
    if (lokaal == nullptr || std::strftime(tekst, sizeof tekst, "%d-%m-%Y %H:%M:%S", lokaal) == 0) {
        return "onbekend";
    }
    return tekst;
}

// The checks run in this order because the extension check supplies the kind whose mark the header
// is judged against. Only when both checks pass does the answer name the kind, as "ja, als " plus
// its display name.
std::string Uitpakbaar(const std::string& pad, const InpakKop& kop) {
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    if (!gevonden.soort || !IsVerwerkbaar(*gevonden.soort)) {
        return "nee: de extensie noemt geen soort die uitgepakt kan worden";
    }
    if (!BeoordeelKop(kop, gevonden.soort->kenmerk).Uitpakbaar()) {
        return "nee: Zegelaar weigert deze kop (ingepakt voor verzending, een andere soort "
               "of beschadigd)";
    }
    return std::string("ja, als ") + std::string(gevonden.soort->weergaveNaam);
}

using Regels = std::vector<std::pair<const char*, std::string>>;

// The header's fields, each under its Dutch name with the field's own name beside it.
Regels Kopregels(const InpakKop& kop, const std::string& pad) {
    const auto getal = [](auto waarde) { return std::to_string(waarde); };
    // The header is judged against an empty mark only to read its gemerkt flag. Whether the file
    // can be unpacked is decided separately, by Uitpakbaar, against the kind's own mark.
    const bool verzending = BeoordeelKop(kop, {}).gemerkt;
    return {
        {"Kenmerk (kenmerk)", Zichtbaar(std::string(kop.kenmerk.data(), kop.kenmerk.size()), true)},
        {"Voor verzending (voorVerzending)", getal(kop.voorVerzending)},
        {"Versie (versie)", getal(kop.versie)},
        {"Ingepakt op (inpakTijd)", Tijd(kop.inpakTijd)},
        {"Bron, grootte (bronGrootte)",
         getal(static_cast<std::uint32_t>(kop.bronGrootte)) + " bytes"},
        {"Bron, gemaakt (bronAanmaakTijd)", Tijd(kop.bronAanmaakTijd)},
        {"Bron, gebruikt (bronToegangsTijd)", Tijd(kop.bronToegangsTijd)},
        {"Vulbytes (aantalVulbytes)", getal(kop.aantalVulbytes)},
        {"Controlegetal (adler32)", Hex(kop.adler32)},
        {"Uitgepakt (totaalIn)", getal(kop.totaalIn) + " bytes"},
        {"Ingepakt (totaalUit)", getal(kop.totaalUit) + " bytes"},
        {"Toevalswoord (toevalsWoord)", getal(kop.toevalsWoord)},
        {"Ingepakt voor verzending", verzending ? "ja" : "nee"},
        {"Door Zegelaar uit te pakken", Uitpakbaar(pad, kop)},
    };
}

}  // namespace

int Info(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving) {
    // An extension naming an audit-file source is tried as a readable audit file first. When that
    // yields no status, the file is still judged as a packed file below.
    if (ZoekSoortVanBron(pad) != nullptr) {
        if (const std::optional<int> status = InfoAuditfile(pad, opdracht, omgeving)) {
            return *status;
        }
    }
    // With --json the JSON route answers alone, and none of the text rows are printed.
    if (opdracht.json) {
        return InfoJson(pad, omgeving);
    }
    const Oordeel oordeel = Beoordeel(pad);
    // Rows are gathered first and printed together so that every label pads to one column. The
    // file row always comes first; the size row appears only when the file could be opened.
    Regels regels = {{"Bestand", Zichtbaar(pad, false)}};
    if (oordeel.geopend) {
        regels.emplace_back("Grootte", std::to_string(oordeel.grootte) + " bytes");
    }
    if (oordeel.kop && oordeel.kenmerkBekend) {
        const Regels kop = Kopregels(*oordeel.kop, pad);
        regels.insert(regels.end(), kop.begin(), kop.end());
    } else if (oordeel.kop) {
        // Not a header: its fields would be numbers out of someone else's bytes.
        regels.emplace_back(
            "Begin (12 bytes)",
            Zichtbaar(std::string(oordeel.kop->kenmerk.data(), oordeel.kop->kenmerk.size()), true));
    }
    if (oordeel.voorVerzending) {
        regels.emplace_back("Versleuteld",
                            "nee: alleen een markering en vijf vulbytes; de "
                            "gegevens zijn gewoon met zlib ingepakt");
    }
    regels.emplace_back("Oordeel", oordeel.uitspraak);
    // %-34s pads each label with its colon to 34 characters, the same column that Rij in
    // inhoudsweergave.cpp uses.
    for (const auto& [label, waarde] : regels) {
        std::fprintf(omgeving.uit, "%-34s %s\n", (std::string(label) + ":").c_str(),
                     waarde.c_str());
    }
    if (oordeel.herkend) {
        DrukInhoud(omgeving.uit, LeesOverzichtVan(pad));
    }
    // The exit status follows only the verdict's inOrde flag, not how many rows could be filled.
    return oordeel.inOrde ? afsluitGelukt : afsluitGeweigerd;
}

}  // namespace zegelaar::console
