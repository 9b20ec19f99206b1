// Building the JSON objects with nlohmann-json. Text that is not UTF-8 (a path, a header's
// bytes) is written with replacement characters rather than refused.
#include "jsonuitvoer.h"

#include <nlohmann/json.hpp>

namespace zegelaar::console {

namespace {

using nlohmann::json;

// Written under "schema" in every object.
constexpr int schema = 1;

// An absent value becomes JSON null rather than a missing key, so these keys are always present.
json Optioneel(const std::optional<std::string>& waarde) {
    return waarde ? json(*waarde) : json(nullptr);
}

// The mark goes out as its raw bytes, and the final dump replaces any bytes that are not UTF-8.
// The keys repeat the header struct's own field names.
json Kop(const InpakKop& kop) {
    return {
        {"kenmerk", std::string(kop.kenmerk.data(), kop.kenmerk.size())},
        {"voorVerzending", kop.voorVerzending},
        {"versie", kop.versie},
        {"inpakTijd", kop.inpakTijd},
        {"bronGrootte", kop.bronGrootte},
        {"bronAanmaakTijd", kop.bronAanmaakTijd},
        {"bronToegangsTijd", kop.bronToegangsTijd},
        {"aantalVulbytes", kop.aantalVulbytes},
        {"adler32", kop.adler32},
        {"totaalIn", kop.totaalIn},
        {"totaalUit", kop.totaalUit},
        {"toevalsWoord", kop.toevalsWoord},
    };
}

// Content that was not read gives "inhoud": null, which differs from the key being absent when no
// overview is passed.
json Inhoud(const Inhoudsoverzicht& o) {
    if (o.toestand != Inhoudsoverzicht::Toestand::gelezen) {
        return nullptr;
    }
    // Starting from json::object() keeps kopvelden an empty object, not null, when there are no
    // extra fields.
    json kopvelden = json::object();
    for (const auto& [naam, waarde] : o.kopvelden) {
        kopvelden[naam] = waarde;
    }
    return {
        {"formaat", o.formaat},
        {"versie", o.versie},
        {"codering", o.codering},
        {"bedrijfsnaam", Optioneel(o.bedrijfsnaam)},
        {"bedrijfsid", Optioneel(o.bedrijfsid)},
        {"fiscaalnummer", Optioneel(o.fiscaalnummer)},
        {"boekjaar", Optioneel(o.boekjaar)},
        {"begindatum", Optioneel(o.begindatum)},
        {"einddatum", Optioneel(o.einddatum)},
        {"valuta", Optioneel(o.valuta)},
        {"software", Optioneel(o.software)},
        {"softwareversie", Optioneel(o.softwareversie)},
        {"aangemaakt", Optioneel(o.aangemaakt)},
        {"kopvelden", kopvelden},
    };
}

void Telling(const Inhoudsverslag& v, json& object) {
    // "telling" and "opgegeven" are filled only when the rules were checked. Otherwise "telling"
    // is null and "opgegeven" is left out.
    if (v.regelsGecontroleerd) {
        object["telling"] = {
            {"grootboekrekeningen", v.grootboekrekeningen},
            {"relaties", v.relaties},
            {"dagboeken", v.dagboeken},
            {"boekingen", v.boekingen},
            {"regels", v.regels},
            {"debet", v.debet.Overgelopen() ? json(nullptr) : json(v.debet.Tekst())},
            {"credit", v.credit.Overgelopen() ? json(nullptr) : json(v.credit.Tekst())},
        };
        object["opgegeven"] = {
            {"regels", Optioneel(v.opgegevenRegels)},
            {"debet", Optioneel(v.opgegevenDebet)},
            {"credit", Optioneel(v.opgegevenCredit)},
        };
    } else {
        object["telling"] = nullptr;
    }
    // "bevindingen" is always written when a content report is given, even as an empty array.
    json bevindingen = json::array();
    for (const Bevinding& b : v.bevindingen) {
        bevindingen.push_back(
            {{"ernst", b.ernst == Bevinding::Ernst::fout ? "fout" : "let op"}, {"tekst", b.tekst}});
    }
    object["bevindingen"] = bevindingen;
}

}  // namespace

void SchrijfJson(std::FILE* uit, const Jsonbestand& b) {
    json object = {
        {"schema", schema},
        {"bestand", b.bestand},
        {"oordeel", b.oordeel},
        {"in_orde", b.inOrde},
    };
    if (b.kop != nullptr) {
        object["kop"] = Kop(*b.kop);
    }
    if (b.inhoud != nullptr) {
        object["inhoud"] = Inhoud(*b.inhoud);
    }
    if (b.stroom != nullptr) {
        object["fouten"] = b.stroom->fouten;
    }
    if (b.telling != nullptr) {
        Telling(*b.telling, object);
    }
    // An indent of -1 gives compact output on one line. The replace handler substitutes invalid
    // UTF-8 instead of throwing, so each file still yields exactly one line.
    const std::string tekst = object.dump(-1, ' ', false, json::error_handler_t::replace);
    std::fprintf(uit, "%s\n", tekst.c_str());
}

}  // namespace zegelaar::console
