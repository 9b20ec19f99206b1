// The pack page's rules, in the order the page applies them.
#include "inpakactie.h"

#include "auditfilesoort.h"
#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "inpakken.h"
#include "tekst.h"
#include "zelfdebestand.h"

namespace zegelaar {

namespace {

// The refusal of a source of no packable kind, with one line for each such kind.
std::string MeldingOnbekendeSoort() {
    std::string melding =
        "Het opgegeven bestand kan niet verwerkt worden.\n\n"
        "Auditfiles kunnen alleen de volgende extensies hebben: \n";
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (!soort->inpakWeigering.empty()) {
            melding.append("'").append(soort->bronExtensie).append("' voor ");
            melding.append(soort->inpakWeigering).append("\n");
        }
    }
    return melding;
}

}  // namespace

Inpakvoorstel StelInpakkenVoor(const std::string& bron, bool voorVerzending) {
    // The target's kind comes from the name alone: a source that could not be opened just now
    // still gets the target of its kind. The kind shown is only that of a file that opens.
    Inpakvoorstel voorstel;
    const Auditfilesoort* soortVanNaam = ZoekSoortVanBron(bron);
    if (bron.size() >= minimaleNaamlengte && BestandBestaat(bron)) {
        voorstel.soort = soortVanNaam;
    }
    const std::string extensie =
        soortVanNaam ? std::string(soortVanNaam->ingepakteExtensie) : std::string();
    voorstel.doel = PblRegel(VervangExtensie(bron, extensie), voorVerzending);
    return voorstel;
}

Actieuitkomst Inpakken(Gebruikersdialoog& dialoog, const std::string& gekozenBron,
                       std::string& gekozenDoel, bool voorVerzending, unsigned draden) {
    if (gekozenBron.size() < minimaleNaamlengte) {
        return Geweigerd(dialoog, meldingGeenNaam);
    }
    if (!BestandBestaat(gekozenBron)) {
        return Geweigerd(dialoog, meldingBestaatNiet);
    }
    const std::string bron = PadVoorOpenen(gekozenBron);
    const Auditfilesoort* soort = ZoekSoortVanBron(bron);
    if (!soort) {
        return Geweigerd(dialoog, MeldingOnbekendeSoort());
    }
    if (gekozenDoel.empty()) {
        gekozenDoel = VervangExtensie(bron, std::string(soort->ingepakteExtensie));
    }
    const std::string doel = gekozenDoel;
    if (DoelIsBron(bron, doel, {})) {
        return Geweigerd(dialoog, VulIn(meldingDoelIsBron, doel));
    }
    // The existing file stays until the new packed file takes its name.
    if (NaamBezet(doel) && !dialoog.VraagJaNee(VulIn(vraagVervangen, doel))) {
        dialoog.ToonMelding(meldingAfgebroken);
        return {Afloop::nietVervangen, 0, {}, 0, 0};
    }
    Inpakverslag verslag;
    const int resultaat = InpakkenBestand(dialoog, bron, doel, voorVerzending, soort->kenmerk,
                                          soort->stukPatroon, draden, &verslag);
    return Uitgevoerd(resultaat, doel, {verslag.ingepakt, verslag.stukken, verslag.bronGrootte});
}

}  // namespace zegelaar
