// The content in the console's words: rows under the header fields, one verdict line with the
// company, the year and the counts, and each finding on a line of its own.
#include "inhoudsweergave.h"

#include <utility>
#include <vector>

#include "bestandsnaam.h"
#include "bestandsoordeel.h"
#include "inhoudscontroleren.h"
#include "inhoudsregel.h"
#include "jsonuitvoer.h"
#include "terminaldialoog.h"
#include "voortgangsregel.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// Shown for any field the content did not supply, both in the rows and as the summary's year.
constexpr const char* nietGevonden = "niet gevonden";

// One label-value row in the same 34-character column as info's rows. The value, often taken from
// the file's content, is passed through Zichtbaar first.
void Rij(std::FILE* uit, const std::string& label, const std::string& waarde) {
    std::fprintf(uit, "%-34s %s\n", (label + ":").c_str(), Zichtbaar(waarde, false).c_str());
}

// For example, formaat "XAF" with versie "3.2" gives "XAF 3.2". Other formats with a non-empty
// namespace get it appended in parentheses; XAF and ADF never do.
std::string Formaat(const Inhoudsoverzicht& o) {
    std::string tekst = o.formaat + " " + o.versie;
    if (o.formaat != "XAF" && o.formaat != "ADF" && !o.naamruimte.empty()) {
        tekst += " (naamruimte " + o.naamruimte + ")";
    }
    return tekst;
}

// Any unread state other than geenXml is reported as content that could not be read.
std::string Onbereikbaar(const Inhoudsoverzicht& o) {
    return o.toestand == Inhoudsoverzicht::Toestand::geenXml ? "geen auditfile in XML"
                                                             : "inhoud niet te lezen";
}

// The kind an audit file's extension names, or null for a name that names none.
const Auditfilesoort* SoortVanAuditfile(const std::string& pad) {
    return ZoekSoortVanBron(pad);
}

// Only fout reads as "fout"; every other severity is shown as "let op".
std::string Ernst(const Bevinding& b) {
    return b.ernst == Bevinding::Ernst::fout ? "fout" : "let op";
}

// A fout always fails the file. A "let op" fails it only when opdracht.streng is set.
bool InOrde(const Inhoudsverslag& v, const Opdracht& opdracht) {
    return !v.HeeftFout() && !(opdracht.streng && v.HeeftLetOp());
}

// The stream's check, and with --inhoud the content's in the same pass.
Controleverslag Lees(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving,
                     Inhoudsverslag& inhoud) {
    // The progress line draws on the error stream and lives only for this call.
    Voortgangsregel voortgang(omgeving.fouten, omgeving.foutenIsTerminal, omgeving.melder);
    // Without --inhoud, the caller's content report is left exactly as the caller made it.
    if (!opdracht.inhoud) {
        return ControleerIngepakt(pad, &voortgang);
    }
    // The combined pass returns both reports. The content half is moved into the caller's report,
    // and the stream half is returned.
    Volledigverslag v = ControleerIngepaktMetInhoud(pad, &voortgang);
    inhoud = std::move(v.inhoud);
    return std::move(v.stroom);
}

void DrukBevindingen(std::FILE* uit, const char* voor, const Inhoudsverslag& v) {
    for (const Bevinding& b : v.bevindingen) {
        std::fprintf(uit, "%s%s: %s\n", voor, Ernst(b).c_str(), b.tekst.c_str());
    }
}

}  // namespace

void DrukInhoud(std::FILE* uit, const Inhoudsoverzicht& o) {
    // Content that was not read gets one "Inhoud" row saying why, and no sub-block.
    if (o.toestand != Inhoudsoverzicht::Toestand::gelezen) {
        Rij(uit, "Inhoud", Onbereikbaar(o));
        return;
    }
    std::fprintf(uit, "Inhoud:\n");
    Rij(uit, "  Formaat", Formaat(o));
    Rij(uit, "  Codering", o.codering);
    // Named field rows appear when the format's rules are known, and always for ADF. A field that
    // is missing prints "niet gevonden" rather than being skipped.
    const bool velden = o.RegelsBekend() || o.formaat == "ADF";
    if (velden) {
        const std::pair<const char*, const std::optional<std::string>*> rijen[] = {
            {"  Bedrijfsnaam (companyName)", &o.bedrijfsnaam},
            {"  Bedrijfs-id (companyIdent)", &o.bedrijfsid},
            {"  Fiscaal nummer (taxRegIdent)", &o.fiscaalnummer},
            {"  Land (taxRegistrationCountry)", &o.fiscaalland},
            {"  Boekjaar (fiscalYear)", &o.boekjaar},
            {"  Begindatum (startDate)", &o.begindatum},
            {"  Einddatum (endDate)", &o.einddatum},
            {"  Valuta (curCode)", &o.valuta},
            {"  Software (softwareDesc)", &o.software},
            {"  Softwareversie", &o.softwareversie},
            {"  Aangemaakt (dateCreated)", &o.aangemaakt},
        };
        for (const auto& [label, waarde] : rijen) {
            Rij(uit, label, waarde->value_or(nietGevonden));
        }
    }
    // Formats known field by field show only their extra header fields here.
    for (const auto& [naam, waarde] : o.kopvelden) {
        // When there are no named rows, every extra header field is listed. When there are named
        // rows, only RGSVersion is listed, except for ADF, which lists them all.
        if (!velden || naam == "RGSVersion" || o.formaat == "ADF") {
            Rij(uit, "  " + naam, waarde);
        }
    }
}

std::optional<int> InfoAuditfile(const std::string& pad, const Opdracht& opdracht,
                                 const Omgeving& omgeving) {
    // Returning nullopt here lets Info fall back to judging the file as a packed file.
    const Inhoudsoverzicht o = LeesOverzichtVan(pad);
    if (o.toestand != Inhoudsoverzicht::Toestand::gelezen) {
        return std::nullopt;
    }
    const std::string oordeel =
        "een auditfile, " + std::string(SoortVanAuditfile(pad)->weergaveNaam);
    if (opdracht.json) {
        Jsonbestand json;
        json.bestand = pad;
        json.oordeel = oordeel;
        // A readable audit file counts as in order for info, because no content check runs here.
        json.inOrde = true;
        json.inhoud = &o;
        SchrijfJson(omgeving.uit, json);
        return afsluitGelukt;
    }
    Rij(omgeving.uit, "Bestand", pad);
    Rij(omgeving.uit, "Grootte", std::to_string(Omvang(pad)) + " bytes");
    DrukInhoud(omgeving.uit, o);
    Rij(omgeving.uit, "Oordeel", oordeel);
    return afsluitGelukt;
}

int InfoJson(const std::string& pad, const Omgeving& omgeving) {
    Jsonbestand json;
    json.bestand = pad;
    // The overview stays default unless the verdict recognises the file. json holds its address,
    // so o must outlive SchrijfJson.
    Inhoudsoverzicht o;
    const Oordeel oordeel = Beoordeel(pad);
    json.oordeel = oordeel.uitspraak;
    json.inOrde = oordeel.inOrde;
    // Header fields go into the JSON only when the mark is known, matching Info's text rows.
    if (oordeel.kop && oordeel.kenmerkBekend) {
        json.kop = &*oordeel.kop;
    }
    if (oordeel.herkend) {
        o = LeesOverzichtVan(pad);
        json.inhoud = &o;
    }
    SchrijfJson(omgeving.uit, json);
    return json.inOrde ? afsluitGelukt : afsluitGeweigerd;
}

// For example: "<company>, boekjaar <year>, XAF 3.2: 12 grootboekrekeningen, 1 relatie, …". The
// singular form is used only for a count of exactly 1.
std::string Samenvatting(const Inhoudsverslag& v, bool metTelling) {
    const Inhoudsoverzicht& o = v.overzicht;
    if (o.toestand != Inhoudsoverzicht::Toestand::gelezen) {
        return Onbereikbaar(o);
    }
    std::string tekst = o.bedrijfsnaam.value_or("bedrijfsnaam niet gevonden") + ", boekjaar " +
                        o.boekjaar.value_or(nietGevonden) + ", " + o.formaat + " " + o.versie;
    if (!metTelling) {
        return tekst;
    }
    // When the rules were not checked, the counts are replaced by a sentence saying the totals
    // went unchecked.
    if (!v.regelsGecontroleerd) {
        return tekst +
               "; de totalen zijn niet gecontroleerd: Zegelaar kent de regels van dit "
               "formaat niet";
    }
    const auto aantal = [](std::uint64_t n, const char* een, const char* meer) {
        return std::to_string(n) + " " + (n == 1 ? een : meer);
    };
    return tekst + ": " +
           aantal(v.grootboekrekeningen, "grootboekrekening", "grootboekrekeningen") + ", " +
           aantal(v.relaties, "relatie", "relaties") + ", " +
           aantal(v.dagboeken, "dagboek", "dagboeken") + ", " +
           aantal(v.boekingen, "boeking", "boekingen") + ", " +
           aantal(v.regels, "regel", "regels") + ", debet " + v.debet.Tekst() + ", credit " +
           v.credit.Tekst();
}

int ControleerUitgebreid(const std::string& pad, const Opdracht& opdracht,
                         const Omgeving& omgeving) {
    const std::string naam = Zichtbaar(pad, false);
    // A file is checked directly as an audit file only with --inhoud and an audit-file extension.
    // Otherwise it goes through the packed-file verdict, and its stream is read only when that
    // verdict recognises it.
    const bool auditfile = opdracht.inhoud && SoortVanAuditfile(pad) != nullptr;
    Oordeel oordeel;
    Controleverslag stroom;
    Inhoudsverslag inhoud;
    if (auditfile) {
        inhoud = ControleerAuditfile(pad);
    } else {
        oordeel = Beoordeel(pad);
        if (oordeel.herkend) {
            stroom = Lees(pad, opdracht, omgeving, inhoud);
        }
    }
    // An audit file has no stream to be whole. A packed file needs recognition, an in-order
    // verdict and an intact stream.
    const bool stroomGoed = auditfile || (oordeel.herkend && oordeel.inOrde && stroom.Heel());
    const bool inOrde = stroomGoed && InOrde(inhoud, opdracht);
    if (opdracht.json) {
        Jsonbestand json;
        json.bestand = pad;
        json.inOrde = inOrde;
        // The JSON verdict is "in orde" on success. Otherwise it is the verdict's own words for an
        // unrecognised packed file, and "niet in orde" in every other case.
        json.oordeel = inOrde                           ? "in orde"
                       : !oordeel.herkend && !auditfile ? oordeel.uitspraak
                                                        : "niet in orde";
        if (!auditfile && oordeel.kop && oordeel.kenmerkBekend) {
            json.kop = &*oordeel.kop;
        }
        if (opdracht.inhoud) {
            json.inhoud = &inhoud.overzicht;
            json.telling = &inhoud;
        }
        // The stream key is left out for audit files. An unrecognised packed file still passes its
        // default Controleverslag.
        json.stroom = auditfile ? nullptr : &stroom;
        SchrijfJson(omgeving.uit, json);
        return inOrde ? afsluitGelukt : afsluitGeweigerd;
    }
    // An unrecognised packed file gets two lines on the error stream, the second saying what it
    // is, and no summary.
    if (!auditfile && !oordeel.herkend) {
        std::fprintf(omgeving.fouten, "%s: %s is niet in orde:\n%s: %s is %s.\n", programmanaam,
                     naam.c_str(), programmanaam, naam.c_str(), oordeel.uitspraak.c_str());
        return afsluitGeweigerd;
    }
    // Without --inhoud the summary is empty, so the report line ends right after the colon.
    const std::string samenvatting = opdracht.inhoud ? Samenvatting(inhoud, true) : "";
    if (!inOrde) {
        std::fprintf(omgeving.fouten, "%s: %s is niet in orde: %s\n", programmanaam, naam.c_str(),
                     samenvatting.c_str());
        // Each stream fault and each content finding gets its own line, prefixed with the program
        // name.
        for (const std::string& fout : stroom.fouten) {
            std::fprintf(omgeving.fouten, "%s: %s\n", programmanaam, fout.c_str());
        }
        const std::string voor = std::string(programmanaam) + ": ";
        DrukBevindingen(omgeving.fouten, voor.c_str(), inhoud);
        return afsluitGeweigerd;
    }
    // --stil silences only success output; failures above are still written to the error stream.
    if (!opdracht.stil) {
        std::fprintf(omgeving.uit, "In orde: %s: %s\n", naam.c_str(), samenvatting.c_str());
        DrukBevindingen(omgeving.uit, "", inhoud);
    }
    return afsluitGelukt;
}

}  // namespace zegelaar::console
