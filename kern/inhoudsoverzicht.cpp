// Reading the summary: the root element names the format and version, the header's and the
// company's first children give the rest, and the parse stops at the first element after them.
#include "inhoudsoverzicht.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zegelaar {

namespace {

// The ending of a root namespace, and the version it means.
struct Versienaamruimte {
    std::string_view einde;
    std::string_view versie;
};
// Exporters write both spellings of 4.0.
constexpr std::array<Versienaamruimte, 5> versies{{
    {"XAF/3.1", "3.1"},
    {"XAF/3.2", "3.2"},
    {"XmlAuditfileFinancieel3.2.1", "3.2.1"},
    {"XmlauditfileXAF_4.0", "4.0"},
    {"XAF/4.0", "4.0"},
}};

constexpr std::string_view onbekendeVersie = "onbekende versie";
constexpr std::string_view xaf = "XAF";
constexpr std::string_view xaf2 = "2";

// A suffix test that ignores case, so a namespace ending in "xaf/4.0" matches "XAF/4.0".
bool EindigtOpZonderHoofdletters(std::string_view tekst, std::string_view einde) {
    if (tekst.size() < einde.size()) {
        return false;
    }
    return std::equal(einde.begin(), einde.end(), tekst.end() - einde.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The summary field a header or company child fills, or null.
std::optional<std::string> Inhoudsoverzicht::*VeldVoor(std::string_view naam) {
    struct Koppeling {
        std::string_view naam;
        std::optional<std::string> Inhoudsoverzicht::*veld;
    };
    // companyIdent and Commercenr fill the same field; because BewaarVeld fills only empty fields,
    // the first one read wins.
    static constexpr std::array<Koppeling, 12> koppelingen{{
        {"fiscalYear", &Inhoudsoverzicht::boekjaar},
        {"startDate", &Inhoudsoverzicht::begindatum},
        {"endDate", &Inhoudsoverzicht::einddatum},
        {"curCode", &Inhoudsoverzicht::valuta},
        {"dateCreated", &Inhoudsoverzicht::aangemaakt},
        {"softwareDesc", &Inhoudsoverzicht::software},
        {"softwareVersion", &Inhoudsoverzicht::softwareversie},
        {"companyIdent", &Inhoudsoverzicht::bedrijfsid},
        {"Commercenr", &Inhoudsoverzicht::bedrijfsid},
        {"companyName", &Inhoudsoverzicht::bedrijfsnaam},
        {"taxRegistrationCountry", &Inhoudsoverzicht::fiscaalland},
        {"taxRegIdent", &Inhoudsoverzicht::fiscaalnummer},
    }};
    for (const Koppeling& k : koppelingen) {
        if (k.naam == naam) {
            return k.veld;
        }
    }
    return nullptr;
}

// The company children that belong to the summary. Any other child ends the reading of the
// company.
bool IsEigenBedrijfsveld(std::string_view naam) {
    return naam == "companyIdent" || naam == "Commercenr" || naam == "companyName" ||
           naam == "taxRegistrationCountry" || naam == "taxRegIdent";
}

// Characters of a classic file, windows-1252 where they are not ASCII, as UTF-8.
std::string Klassiek(std::string_view kolommen) {
    // Bytes 0x80 to 0x9F are mapped through this table. Every other byte stands for the code point
    // of the same value, where windows-1252 agrees with Latin-1.
    static constexpr std::array<char16_t, 32> hoog{
        0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8d,   0x017d, 0x8f,   0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178};
    std::string uit;
    for (const char c : ZonderWit(kolommen)) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t punt = b >= 0x80 && b < 0xa0 ? hoog[b - 0x80] : b;
        // Encodes in one, two or three bytes. Every point here is below 0x10000, so three bytes
        // suffice. For example, 0xE9 becomes 0xC3 0xA9.
        if (punt < 0x80) {
            uit += static_cast<char>(punt);
        } else if (punt < 0x800) {
            uit += static_cast<char>(0xc0 | (punt >> 6));
            uit += static_cast<char>(0x80 | (punt & 0x3f));
        } else {
            uit += static_cast<char>(0xe0 | (punt >> 12));
            uit += static_cast<char>(0x80 | ((punt >> 6) & 0x3f));
            uit += static_cast<char>(0x80 | (punt & 0x3f));
        }
    }
    return uit;
}

constexpr std::string_view klassiekBegin = "CLAIR1.00.00";
constexpr std::string_view utf8Teken = "\xef\xbb\xbf";

}  // namespace

// Trims only spaces, tabs, CR and LF from both ends.
std::string_view ZonderWit(std::string_view t) {
    const auto wit = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && wit(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && wit(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

bool Inhoudsoverzicht::RegelsBekend() const {
    return formaat == "XAF" && versie != "2" && versie != onbekendeVersie;
}

// Every header field goes into kopvelden in order. A mapped field is filled only when still empty.
// CLAIR2.00.00 in a file without a namespace marks XAF version 2.
void Overzichtlezer::BewaarVeld(std::string_view naam) {
    const std::string waarde(ZonderWit(tekst_));
    if (deel_ == Deel::kop) {
        if (naam == "auditfileVersion" && waarde == "CLAIR2.00.00" && o_.naamruimte.empty()) {
            // Whole strings, not literals: GCC 12 warns falsely on assigning these short ones.
            o_.formaat = std::string(xaf);
            o_.versie = std::string(xaf2);
        }
        o_.kopvelden.emplace_back(naam, waarde);
    }
    if (const auto veld = VeldVoor(naam); veld != nullptr && !(o_.*veld)) {
        o_.*veld = waarde;
    }
}

// Depth 1 is the root, depth 2 chooses the section, depth 3 starts a field, and depth 4 marks the
// field as having children so that it is not stored.
bool Overzichtlezer::Begin(std::string_view naam, std::string_view naamruimte) {
    ++diepte_;
    if (diepte_ == 1) {
        wortelGezien_ = true;
        o_.formaat = naam;
        o_.versie = onbekendeVersie;
        o_.naamruimte = naamruimte;
        if (naam == "auditfile") {
            // Every ending is tried; if more than one matched, the last in the table would win.
            for (const Versienaamruimte& v : versies) {
                if (EindigtOpZonderHoofdletters(naamruimte, v.einde)) {
                    o_.formaat = std::string(xaf);
                    o_.versie = v.versie;
                }
            }
        }
    } else if (diepte_ == 2) {
        deel_ = naam == "header" ? Deel::kop : naam == "company" ? Deel::bedrijf : Deel::anders;
    } else if (diepte_ == 3 && deel_ != Deel::anders) {
        // The first company child outside the summary's own fields ends the company reading, so
        // later children are never read as summary fields.
        if (deel_ == Deel::bedrijf && !IsEigenBedrijfsveld(naam)) {
            bedrijfKlaar_ = true;
            deel_ = Deel::anders;
        } else {
            veld_ = naam;
            tekst_.clear();
            veldHeeftKinderen_ = false;
        }
    } else if (diepte_ == 4) {
        veldHeeftKinderen_ = true;
    }
    // Complete once the header has closed and either the company is done or the format has no
    // known lines. From then on false is returned.
    compleet_ = kopKlaar_ && (bedrijfKlaar_ || !o_.RegelsBekend());
    return !compleet_;
}

bool Overzichtlezer::Tekst(std::string_view tekst) {
    // Text is gathered only inside a header or company field, in chunks, up to roughly 4096 bytes.
    if (diepte_ == 3 && deel_ != Deel::anders && tekst_.size() < 4096) {
        tekst_ += tekst;
    }
    return true;
}

bool Overzichtlezer::Einde(std::string_view naam) {
    if (diepte_ == 3 && deel_ != Deel::anders && !veldHeeftKinderen_) {
        BewaarVeld(naam);
    } else if (diepte_ == 2) {
        // The header counts as done when its section closes, whether recognised by deel_ or by its
        // name.
        kopKlaar_ = kopKlaar_ || deel_ == Deel::kop || naam == "header";
        bedrijfKlaar_ = bedrijfKlaar_ || naam == "company";
        deel_ = Deel::anders;
    }
    --diepte_;
    compleet_ = kopKlaar_ && (bedrijfKlaar_ || !o_.RegelsBekend());
    return !compleet_;
}

// Reads a classic file's first line by fixed columns. The encoding is US-ASCII when every byte is
// below 0x80, and windows-1252 otherwise.
Inhoudsoverzicht LeesKlassiekeRegel(std::string_view regel) {
    Inhoudsoverzicht o;
    o.toestand = Inhoudsoverzicht::Toestand::gelezen;
    o.formaat = "ADF";
    const bool ascii = std::all_of(regel.begin(), regel.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    o.codering = ascii ? "US-ASCII" : "windows-1252";
    // 1-based first and last column of each field.
    const auto kolommen = [&](std::size_t van, std::size_t tot) -> std::optional<std::string> {
        // Columns are 1-based and inclusive, so (13, 62) takes substr(12, 50). A line shorter than
        // `van` gives no value, and so does a field that is only whitespace.
        if (regel.size() < van) {
            return std::nullopt;
        }
        std::string waarde = Klassiek(regel.substr(van - 1, tot - van + 1));
        return waarde.empty() ? std::nullopt : std::optional(waarde);
    };
    // Falls back to the marker text, which KlassiekOverzicht has already found at the line's
    // start.
    o.versie = kolommen(1, 12).value_or(std::string(klassiekBegin));
    o.software = kolommen(13, 62);
    o.bedrijfsid = kolommen(63, 82);
    o.boekjaar = kolommen(83, 97);
    o.fiscaalnummer = kolommen(98, 112);
    o.bedrijfsnaam = kolommen(113, 162);
    o.aangemaakt = kolommen(233, 242);
    for (const auto& [naam, van, tot] :
         {std::tuple{"aantal boekingen", 223, 232}, std::tuple{"totaal debet", 243, 258},
          std::tuple{"totaal credit", 259, 274}}) {
        if (auto waarde = kolommen(van, tot)) {
            o.kopvelden.emplace_back(naam, *waarde);
        }
    }
    return o;
}

std::ptrdiff_t Voorloopbron::Lees(std::span<unsigned char> buffer) {
    // Hands out the replayed start first. Those bytes don't count toward the limit, so a caller
    // that needs a total limit subtracts them.
    if (!voorloop_.empty()) {
        const std::size_t n = std::min(buffer.size(), voorloop_.size());
        std::memcpy(buffer.data(), voorloop_.data(), n);
        voorloop_ = voorloop_.subspan(n);
        return static_cast<std::ptrdiff_t>(n);
    }
    // At the limit, the read reports -1 and notes begrensd_, so a stop because of the limit can be
    // told apart from a read error.
    if (gelezen_ >= grens_) {
        begrensd_ = true;
        return -1;
    }
    const std::size_t ruimte =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), grens_ - gelezen_));
    const std::ptrdiff_t n = rest_.Lees(buffer.first(ruimte));
    gelezen_ += n > 0 ? static_cast<std::uint64_t>(n) : 0;
    return n;
}

Beginbytes LeesBegin(Bytebron& bron) {
    Beginbytes b;
    // Reads until the buffer is full or a read returns 0 or less. Only a failure of the very first
    // read is a read error; a later failure just ends the start.
    for (std::ptrdiff_t r = 1; b.n < b.bytes.size() && r > 0;) {
        r = bron.Lees(std::span(b.bytes).subspan(b.n));
        b.leesfout = r < 0 && b.n == 0;
        b.n += r > 0 ? static_cast<std::size_t>(r) : 0;
    }
    return b;
}

std::optional<Inhoudsoverzicht> KlassiekOverzicht(const Beginbytes& begin) {
    const std::string_view tekst(reinterpret_cast<const char*>(begin.bytes.data()), begin.n);
    // A UTF-8 byte order mark is skipped, and only the text up to the first CR or LF is read.
    const std::string_view zonderTeken =
        tekst.starts_with(utf8Teken) ? tekst.substr(utf8Teken.size()) : tekst;
    if (!zonderTeken.starts_with(klassiekBegin)) {
        return std::nullopt;
    }
    return LeesKlassiekeRegel(zonderTeken.substr(0, zonderTeken.find_first_of("\r\n")));
}

// Without a root, malformed XML means the file is no XML. Any other result without a root leaves
// the file unreadable.
Inhoudsoverzicht::Toestand ToestandVan(const Xmluitkomst& uitkomst, bool wortelGezien) {
    using Soort = Xmluitkomst::Soort;
    // An encoding the parser cannot read says nothing of whether the file is an audit file.
    if (uitkomst.soort == Soort::onbekendeCodering) {
        return Inhoudsoverzicht::Toestand::onleesbaar;
    }
    if (wortelGezien) {
        return Inhoudsoverzicht::Toestand::gelezen;
    }
    return uitkomst.soort == Soort::misvormd ? Inhoudsoverzicht::Toestand::geenXml
                                             : Inhoudsoverzicht::Toestand::onleesbaar;
}

Inhoudsoverzicht LeesOverzicht(Bytebron& bron, XmlParser& parser) {
    Inhoudsoverzicht o;
    const Beginbytes begin = LeesBegin(bron);
    if (begin.leesfout) {
        // On a read error the summary keeps all its default values.
        return o;
    }
    if (std::optional<Inhoudsoverzicht> klassiek = KlassiekOverzicht(begin)) {
        return *klassiek;
    }
    // The limit minus the bytes already read keeps the whole summary read within overzichtGrens
    // bytes.
    Voorloopbron voorloop{std::span(begin.bytes).first(begin.n), bron, overzichtGrens - begin.n};
    Overzichtlezer lezer(o);
    const Xmluitkomst uitkomst = parser.Parse(voorloop, lezer);
    o.codering = uitkomst.codering;
    o.toestand = ToestandVan(uitkomst, lezer.WortelGezien());
    return o;
}

}  // namespace zegelaar
