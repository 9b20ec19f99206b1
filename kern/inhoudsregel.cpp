// The one-line summary, and where a path's summary is read from: the file, or its stream.
#include "inhoudsregel.h"

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "bytebronnen.h"

namespace zegelaar {

namespace {

constexpr std::string_view scheiding = " \xc2\xb7 ";  // " · "

}  // namespace

// Any failure here (no parser, a file or packed stream that won't open) gives the default summary,
// whose state is onleesbaar.
Inhoudsoverzicht LeesOverzichtVan(const std::string& pad) {
    const std::unique_ptr<XmlParser> parser = MaakXmlParser();
    if (!parser) {
        return {};
    }
    // A name of a packed kind is read through its inflated stream, capped at overzichtGrens bytes.
    if (ZoekSoortVanIngepakt(pad).soort != nullptr) {
        Ingepaktbron bron(pad, overzichtGrens);
        return bron.Geopend() ? LeesOverzicht(bron, *parser) : Inhoudsoverzicht{};
    }
    Bestand bestand = OpenOmTeLezen(pad);
    if (!bestand) {
        return {};
    }
    Bestandsbron bron(std::move(bestand));
    return LeesOverzicht(bron, *parser);
}

std::string Inhoudsregel(const Inhoudsoverzicht& o) {
    using Toestand = Inhoudsoverzicht::Toestand;
    if (o.toestand == Toestand::geenXml) {
        return "geen auditfile in XML";
    }
    if (o.toestand == Toestand::onleesbaar) {
        return "inhoud niet te lezen";
    }
    std::string regel;
    // Skips empty parts and puts the separator only between two parts, never in front of the
    // first.
    const auto voegToe = [&](const std::string& deel) {
        if (!deel.empty()) {
            regel += regel.empty() ? "" : std::string(scheiding);
            regel += deel;
        }
    };
    voegToe(o.bedrijfsnaam.value_or(""));
    if (o.boekjaar) {
        std::string jaar = "boekjaar " + *o.boekjaar;
        // The date range is added only when both dates are known; one date alone is left out.
        if (o.begindatum && o.einddatum) {
            jaar += " (" + *o.begindatum + " t/m " + *o.einddatum + ")";
        }
        voegToe(jaar);
    }
    // An empty version leaves the format alone, e.g. "XAF"; with "3.2" it reads "XAF 3.2".
    voegToe(o.versie.empty() ? o.formaat : o.formaat + " " + o.versie);
    std::string software = o.software.value_or("");
    // The software version follows the name after a space, or stands alone when no name was found.
    if (o.softwareversie && !o.softwareversie->empty()) {
        software += (software.empty() ? "" : " ") + *o.softwareversie;
    }
    voegToe(software);
    return regel;
}

std::string Inhoudsregel(const std::string& pad) {
    return Inhoudsregel(LeesOverzichtVan(pad));
}

}  // namespace zegelaar
