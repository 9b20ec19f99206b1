// The XML parser on Linux: expat, fed in its own buffers straight from the byte source, with
// namespace processing so names arrive as local name and namespace apart.
#include <expat.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "xmlparser.h"

namespace zegelaar {

namespace {

constexpr int leesGrootte = 256 * 1024;
constexpr XML_Char naamruimteScheiding = '\x01';

// The bytes 0x80 to 0x9f of windows-1252 as code points; the rest of the code page is Latin-1.
// The five undefined bytes are taken as the C1 controls, as most readers do.
constexpr std::array<int, 32> windows1252Hoog{
    0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8d,   0x017d, 0x8f,   0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178};

bool GelijkZonderHoofdletters(const XML_Char* a, const char* b) {
    for (; *a != 0 && *b != 0; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == 0 && *b == 0;
}

int OnbekendeCodering(void*, const XML_Char* naam, XML_Encoding* codering) {
    if (!GelijkZonderHoofdletters(naam, "windows-1252") &&
        !GelijkZonderHoofdletters(naam, "cp1252")) {
        return XML_STATUS_ERROR;
    }
    for (int b = 0; b < 256; ++b) {
        codering->map[b] = b >= 0x80 && b < 0xa0 ? windows1252Hoog[b - 0x80] : b;
    }
    codering->data = nullptr;
    codering->convert = nullptr;
    codering->release = nullptr;
    return XML_STATUS_OK;
}

void XMLCALL BijTekst(void* gebruiker, const XML_Char* tekst, int lengte);

// Where an open element's local name lies in expat's "uri\x01local": the end tag brings the same
// name, so it needs no second search.
struct Lokaal {
    std::size_t begin;
    std::size_t lengte;
};

// One parse: the handlers' state and the way back to the caller's events.
struct Lopend {
    XML_Parser parser;
    XmlGebeurtenissen& gebeurtenissen;
    std::string codering = "UTF-8";
    bool gestopt = false;
    bool tekstAan = true;
    std::vector<Lokaal> open{};
    std::size_t vorigeScheiding = std::string_view::npos;

    void Stop() {
        gestopt = true;
        XML_StopParser(parser, XML_FALSE);
    }

    // Splits expat's "uri\x01local" into local name and namespace. This runs for every element
    // of files of gigabytes, nearly all in one namespace: the separator is looked for where the
    // last element had it (neither part can hold one, so a match there settles it), and only
    // searched for when it moved.
    std::pair<std::string_view, std::string_view> Naam(const XML_Char* volledig) {
        const std::string_view naam(volledig);
        if (vorigeScheiding >= naam.size() || naam[vorigeScheiding] != naamruimteScheiding) {
            vorigeScheiding = naam.rfind(naamruimteScheiding);
            if (vorigeScheiding == std::string_view::npos) {
                return {naam, {}};
            }
        }
        return {naam.substr(vorigeScheiding + 1), naam.substr(0, vorigeScheiding)};
    }

    // Character data costs a call per line even where no one reads it; expat skips it unasked.
    void VolgTekstwens() {
        const bool wil = gebeurtenissen.WilTekst();
        if (wil != tekstAan) {
            tekstAan = wil;
            XML_SetCharacterDataHandler(parser, wil ? BijTekst : nullptr);
        }
    }
};

void XMLCALL BijBegin(void* gebruiker, const XML_Char* naam, const XML_Char**) {
    auto& l = *static_cast<Lopend*>(gebruiker);
    const auto [lokaal, naamruimte] = l.Naam(naam);
    l.open.push_back({static_cast<std::size_t>(lokaal.data() - naam), lokaal.size()});
    if (!l.gebeurtenissen.Begin(lokaal, naamruimte)) {
        l.Stop();
        return;
    }
    l.VolgTekstwens();
}

void XMLCALL BijEinde(void* gebruiker, const XML_Char* naam) {
    auto& l = *static_cast<Lopend*>(gebruiker);
    const Lokaal lokaal = l.open.back();
    l.open.pop_back();
    if (!l.gebeurtenissen.Einde(std::string_view(naam + lokaal.begin, lokaal.lengte))) {
        l.Stop();
        return;
    }
    l.VolgTekstwens();
}

void XMLCALL BijTekst(void* gebruiker, const XML_Char* tekst, int lengte) {
    auto& l = *static_cast<Lopend*>(gebruiker);
    if (!l.gebeurtenissen.Tekst(std::string_view(tekst, static_cast<std::size_t>(lengte)))) {
        l.Stop();
    }
}

void XMLCALL BijDeclaratie(void* gebruiker, const XML_Char*, const XML_Char* codering, int) {
    if (codering != nullptr) {
        static_cast<Lopend*>(gebruiker)->codering = codering;
    }
}

struct VrijParser {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

class ExpatParser : public XmlParser {
  public:
    Xmluitkomst Parse(Bytebron& bron, XmlGebeurtenissen& gebeurtenissen) override;
};

// Both leave a file that may be sound unread: a name expat has no table for, or a declared
// encoding whose width the bytes do not have (UTF-16 declared in an 8-bit file).
bool CoderingOnleesbaar(XML_Error fout) {
    return fout == XML_ERROR_UNKNOWN_ENCODING || fout == XML_ERROR_INCORRECT_ENCODING;
}

Xmluitkomst Uitkomst(const Lopend& l, Xmluitkomst::Soort soort) {
    Xmluitkomst u;
    u.soort = soort;
    u.codering = l.codering;
    if (soort == Xmluitkomst::Soort::misvormd) {
        if (CoderingOnleesbaar(XML_GetErrorCode(l.parser))) {
            u.soort = Xmluitkomst::Soort::onbekendeCodering;
        }
        u.melding = XML_ErrorString(XML_GetErrorCode(l.parser));
        u.regel = XML_GetCurrentLineNumber(l.parser);
        u.kolom = XML_GetCurrentColumnNumber(l.parser) + 1;
    }
    return u;
}

Xmluitkomst ExpatParser::Parse(Bytebron& bron, XmlGebeurtenissen& gebeurtenissen) {
    const std::unique_ptr<XML_ParserStruct, VrijParser> parser(
        XML_ParserCreateNS(nullptr, naamruimteScheiding));
    if (!parser) {
        Xmluitkomst u;
        u.soort = Xmluitkomst::Soort::leesfout;
        return u;
    }
    Lopend l{parser.get(), gebeurtenissen};
    XML_SetUserData(parser.get(), &l);
    XML_SetElementHandler(parser.get(), BijBegin, BijEinde);
    XML_SetCharacterDataHandler(parser.get(), BijTekst);
    XML_SetXmlDeclHandler(parser.get(), BijDeclaratie);
    XML_SetUnknownEncodingHandler(parser.get(), OnbekendeCodering, nullptr);
    for (;;) {
        void* buffer = XML_GetBuffer(parser.get(), leesGrootte);
        if (buffer == nullptr) {
            return Uitkomst(l, Xmluitkomst::Soort::leesfout);
        }
        const std::ptrdiff_t n =
            bron.Lees(std::span(static_cast<unsigned char*>(buffer), leesGrootte));
        if (n < 0) {
            return Uitkomst(l, Xmluitkomst::Soort::leesfout);
        }
        const bool laatste = n == 0;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(n), laatste) == XML_STATUS_ERROR) {
            return Uitkomst(l,
                            l.gestopt ? Xmluitkomst::Soort::gestopt : Xmluitkomst::Soort::misvormd);
        }
        if (l.gestopt) {
            return Uitkomst(l, Xmluitkomst::Soort::gestopt);
        }
        if (laatste) {
            return Uitkomst(l, Xmluitkomst::Soort::volledig);
        }
    }
}

}  // namespace

std::unique_ptr<XmlParser> MaakXmlParser() {
    return std::make_unique<ExpatParser>();
}

}  // namespace zegelaar
