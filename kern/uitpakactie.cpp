// The unpack page's rules, in the order the page applies them.
#include "uitpakactie.h"

#include "auditfilesoort.h"
#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "tekst.h"
#include "uitpakken.h"
#include "zelfdebestand.h"

namespace zegelaar {

namespace {

// The refusal of a file of no packed kind that unpacks, with one line for each such kind.
std::string MeldingOnbekendeSoort() {
    std::string melding =
        "Het opgegeven bestand kan niet verwerkt worden.\n\n"
        "Ingepakte Auditfiles kunnen alleen de volgende extensies hebben: \n";
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (!soort->uitpakWeigering.empty()) {
            melding.append("'").append(soort->ingepakteExtensie).append("' of '");
            melding.append(soort->eersteStukExtensie).append("' voor ");
            melding.append(soort->uitpakWeigering).append("\n");
        }
    }
    return melding;
}

}  // namespace

Uitpakvoorstel StelUitpakkenVoor(const std::string& bron) {
    // As for packing: the target's kind from the name, the kind shown only for a file that opens.
    Uitpakvoorstel voorstel;
    const Auditfilesoort* soortVanNaam = ZoekSoortVanIngepakt(bron).soort;
    if (bron.size() >= minimaleNaamlengte && BestandBestaat(bron)) {
        voorstel.soort = soortVanNaam;
    }
    const std::string extensie =
        soortVanNaam ? std::string(soortVanNaam->bronExtensie) : std::string();
    voorstel.doel = VervangExtensie(bron, extensie);
    return voorstel;
}

Actieuitkomst Uitpakken(Gebruikersdialoog& dialoog, const std::string& gekozenBron,
                        std::string& gekozenDoel) {
    const std::string bron = gekozenBron;
    if (bron.size() < minimaleNaamlengte) {
        return Geweigerd(dialoog, meldingGeenNaam);
    }
    if (!BestandBestaat(bron)) {
        return Geweigerd(dialoog, meldingBestaatNiet);
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(bron);
    if (!gevonden.soort || !IsVerwerkbaar(*gevonden.soort)) {
        return Geweigerd(dialoog, MeldingOnbekendeSoort());
    }
    const Auditfilesoort& soort = *gevonden.soort;
    const std::string_view stukPatroon = StukpatroonVan(bron, gevonden);
    if (gekozenDoel.empty()) {
        gekozenDoel = VervangExtensie(bron, std::string(soort.bronExtensie));
    }
    const std::string doel = gekozenDoel;
    if (DoelIsBron(bron, doel, stukPatroon)) {
        return Geweigerd(dialoog, VulIn(meldingDoelIsBron, doel));
    }
    std::uint64_t geschreven = 0;
    const int resultaat =
        UitpakkenBestand(dialoog, bron, doel, soort.kenmerk, stukPatroon, &geschreven);
    return Uitgevoerd(resultaat, doel, {geschreven, 0, 0});
}

}  // namespace zegelaar
