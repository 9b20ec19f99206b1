// The fixed table of audit-file kinds: which extensions belong together, how pieces are
// named, which magic a packed file of the kind carries, and the kind's share in every user
// text that lists the kinds. A new kind is one more row here.
#pragma once

#include <array>
#include <string_view>

namespace zegelaar {

// A kind's share in a browse dialog's filter list: its own entry, and its part of the leading
// entry that offers all kinds. Empty views where the kind is not listed or where another
// row's entry covers it.
struct Filterdeel {
    std::string_view naam;          // the own entry's description, before its extensions
    std::string_view extensies;     // "*.xas": shown in the own and the leading description
    std::string_view patronen;      // the own entry's patterns
    std::string_view allePatronen;  // its patterns in the leading entry
};

// One row of the kinds table. The stock kind has neither piece pattern nor magic (empty views):
// it is only ever named, never packed or unpacked. A text field left empty keeps the kind out
// of that text.
struct Auditfilesoort {
    std::string_view weergaveNaam;
    std::string_view bronExtensie;
    std::string_view ingepakteExtensie;
    std::string_view eersteStukExtensie;
    std::string_view stukPatroon;  // printf-style, one %d for the piece number
    std::string_view kenmerk;      // exactly 12 characters

    std::string_view inpakWeigering;    // its line in the pack refusal, after "'.xas' voor "
    std::string_view uitpakWeigering;   // its line in the unpack refusal, likewise
    std::string_view over;              // its line in the about box, before " (*.xas)"
    Filterdeel inpakBronfilter;         // the pack page's source browse
    Filterdeel uitpakBronfilter;        // the unpack page's source browse
    std::string_view inpakDoelfilter;   // the pack page's target browse: before " (*.xsc)"
    std::string_view uitpakDoelfilter;  // the unpack page's target browse: before " (*.xas)"
};

// The two financial kinds share one entry in both source browses, held by the first of them;
// the three oldest kinds keep their patterns in the unpack page's leading entry in the order
// that list has always had, so the first row carries those of all three.
inline constexpr Auditfilesoort KlassiekFinancieel{
    .weergaveNaam = "klassieke Auditfile financieel",
    .bronExtensie = ".adf",
    .ingepakteExtensie = ".adc",
    .eersteStukExtensie = ".ad0",
    .stukPatroon = ".ad%d",
    .kenmerk = "ADC003POAIAA",
    .inpakWeigering = "traditionele auditfiles",
    .uitpakWeigering = "traditionele auditfiles",
    .over = "classic auditfiles financieel",
    .inpakBronfilter = {"Auditfile financieel", "*.xaf, *.adf", "*.adf;*.xaf", "*.adf;*.xaf"},
    .uitpakBronfilter = {"Ingepakte auditfile financieel", "*.adc, *.xfc",
                         "*.adc;*.pbl.xfc;*.ad0;*.xf0", "*.adc;*.xfc;*.xsc;*.ad0;*.xf0;*.xs0"},
    .inpakDoelfilter = "Ingepakte klassieke Auditfile financieel",
    .uitpakDoelfilter = "Ingepakte klassieke auditfile financieel",
};
inline constexpr Auditfilesoort XmlFinancieel{
    .weergaveNaam = "Auditfile financieel, XML",
    .bronExtensie = ".xaf",
    .ingepakteExtensie = ".xfc",
    .eersteStukExtensie = ".xf0",
    .stukPatroon = ".xf%d",
    .kenmerk = "AXC003POAIAA",
    .inpakWeigering = "auditfiles fiancieel in XML-formaat",
    .uitpakWeigering = "auditfiles financieel in XML-formaat",
    .over = "XML-auditfiles financieel",
    .inpakBronfilter = {},   // in the row above
    .uitpakBronfilter = {},  // in the row above
    .inpakDoelfilter = "Ingepakte Auditfile financieel, XML",
    .uitpakDoelfilter = "Ingepakte auditfile financieel, XML",
};
inline constexpr Auditfilesoort Salaris{
    .weergaveNaam = "Auditfile salaris",
    .bronExtensie = ".xas",
    .ingepakteExtensie = ".xsc",
    .eersteStukExtensie = ".xs0",
    .stukPatroon = ".xs%d",
    .kenmerk = "ASC003POAIAA",
    .inpakWeigering = "auditfiles in XML-formaat",
    .uitpakWeigering = "auditfiles salaris in XML-formaat",
    .over = "XML-auditfiles salaris",
    .inpakBronfilter = {"Auditfile salaris", "*.xas", "*.xas", "*.xas"},
    .uitpakBronfilter = {"Ingepakte auditfile salaris", "*.xsc", "*.xsc;*.xs0", ""},
    .inpakDoelfilter = "Ingepakte Auditfile salaris",
    .uitpakDoelfilter = "Ingepakte auditfile salaris",
};
inline constexpr Auditfilesoort Voorraad{
    .weergaveNaam = "Auditfile voorraad",
    .bronExtensie = ".xav",
    .ingepakteExtensie = ".xvc",
    .eersteStukExtensie = ".xv0",
    .stukPatroon = "",
    .kenmerk = "",
    .inpakWeigering = "",
    .uitpakWeigering = "",
    .over = "",
    .inpakBronfilter = {},
    .uitpakBronfilter = {},
    .inpakDoelfilter = "",
    .uitpakDoelfilter = "Ingepakte auditfile voorraad",
};
inline constexpr Auditfilesoort Afrekensystemen{
    .weergaveNaam = "Auditfile afrekensystemen",
    .bronExtensie = ".xaa",
    .ingepakteExtensie = ".xac",
    .eersteStukExtensie = ".xa0",
    .stukPatroon = ".xa%d",
    .kenmerk = "AAC003POAIAA",
    .inpakWeigering = "auditfiles afrekensystemen in XML-formaat",
    .uitpakWeigering = "auditfiles afrekensystemen in XML-formaat",
    .over = "XML-auditfiles afrekensystemen",
    .inpakBronfilter = {"Auditfile afrekensystemen", "*.xaa", "*.xaa", "*.xaa"},
    .uitpakBronfilter = {"Ingepakte auditfile afrekensystemen", "*.xac", "*.xac;*.xa0",
                         "*.xac;*.xa0"},
    .inpakDoelfilter = "Ingepakte Auditfile afrekensystemen",
    .uitpakDoelfilter = "Ingepakte auditfile afrekensystemen",
};
inline constexpr Auditfilesoort Woningcorporaties{
    .weergaveNaam = "Auditfile woningcorporaties",
    .bronExtensie = ".xaw",
    .ingepakteExtensie = ".xwc",
    .eersteStukExtensie = ".xw0",
    .stukPatroon = ".xw%d",
    .kenmerk = "AAW003POAIAA",
    .inpakWeigering = "auditfiles woningcorporaties in XML-formaat",
    .uitpakWeigering = "auditfiles woningcorporaties in XML-formaat",
    .over = "XML-auditfiles woningcorporaties",
    .inpakBronfilter = {"Auditfile woningcorporaties", "*.xaw", "*.xaw", "*.xaw"},
    .uitpakBronfilter = {"Ingepakte auditfile woningcorporaties", "*.xwc", "*.xwc;*.xw0",
                         "*.xwc;*.xw0"},
    .inpakDoelfilter = "Ingepakte Auditfile woningcorporaties",
    .uitpakDoelfilter = "Ingepakte auditfile woningcorporaties",
};

// All six kinds, always in this order: every list in the user texts follows it.
inline constexpr std::array<const Auditfilesoort*, 6> Auditfilesoorten{
    &KlassiekFinancieel, &XmlFinancieel, &Salaris, &Voorraad, &Afrekensystemen, &Woningcorporaties};

// True for the kinds that can be packed and unpacked (all but stock).
constexpr bool IsVerwerkbaar(const Auditfilesoort& soort) {
    return !soort.kenmerk.empty();
}

}  // namespace zegelaar
