// The XML parser of the Windows build: XmlLite, the reader Windows ships, fed from a Bytebron
// through a small stream object of our own. mingw-w64 has no import library for xmllite.dll, so
// its one entry point is looked up when a parser is made.
#include <objidl.h>
#include <windows.h>
#include <xmllite.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "xmlparser.h"

namespace zegelaar {

namespace {

using MaakLezerFunctie = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// Only Read matters to the reader; the rest of IStream is there because XmlLite asks for one.
class Bronstroom final : public IStream {
  public:
    explicit Bronstroom(Bytebron& bron) : bron_(bron) {}

    bool Leesfout() const { return leesfout_; }
    bool Uitgeput() const { return uitgeput_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(ISequentialStream) ||
            iid == __uuidof(IStream)) {
            *object = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The stream lives on the parse's stack and outlives the reader, which is released first.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++verwijzingen_; }
    ULONG STDMETHODCALLTYPE Release() override { return --verwijzingen_; }

    // Fills the whole request unless the source ends, so a short read means the end.
    HRESULT STDMETHODCALLTYPE Read(void* doel, ULONG gevraagd, ULONG* gelezen) override {
        auto* begin = static_cast<unsigned char*>(doel);
        ULONG totaal = 0;
        while (totaal < gevraagd) {
            const std::ptrdiff_t n = bron_.Lees({begin + totaal, gevraagd - totaal});
            if (n < 0) {
                leesfout_ = true;
                return STG_E_READFAULT;
            }
            if (n == 0) {
                uitgeput_ = true;
                break;
            }
            totaal += static_cast<ULONG>(n);
        }
        if (gelezen != nullptr) {
            *gelezen = totaal;
        }
        return totaal == gevraagd ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                     ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  private:
    Bytebron& bron_;
    bool leesfout_ = false;
    bool uitgeput_ = false;
    ULONG verwijzingen_ = 1;
};

// Releases a COM pointer at the end of its scope.
template <typename T>
class ComVerwijzing {
  public:
    ComVerwijzing() = default;
    ComVerwijzing(const ComVerwijzing&) = delete;
    ComVerwijzing& operator=(const ComVerwijzing&) = delete;
    ~ComVerwijzing() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    void** adres() { return reinterpret_cast<void**>(&p_); }

  private:
    T* p_ = nullptr;
};

std::string NaarUtf8(const WCHAR* tekst, UINT lengte) {
    if (tekst == nullptr || lengte == 0) {
        return {};
    }
    // Names and most values are ASCII; copying them spares two calls into the system per node.
    std::string uit(lengte, '\0');
    for (UINT i = 0; i < lengte; ++i) {
        if (tekst[i] >= 0x80) {
            const int n = WideCharToMultiByte(CP_UTF8, 0, tekst, static_cast<int>(lengte), nullptr,
                                              0, nullptr, nullptr);
            uit.assign(static_cast<std::size_t>(std::max(n, 0)), '\0');
            WideCharToMultiByte(CP_UTF8, 0, tekst, static_cast<int>(lengte), uit.data(), n, nullptr,
                                nullptr);
            return uit;
        }
        uit[i] = static_cast<char>(tekst[i]);
    }
    return uit;
}

// The reader reports faults as codes only; these are the ones real files run into.
std::string Foutmelding(HRESULT hr) {
    struct Rij {
        unsigned long code;
        const char* tekst;
    };
    static constexpr Rij kMeldingen[] = {
        {MX_E_INPUTEND, "onverwacht einde van het bestand"},
        {MX_E_ENCODING, "teken past niet in de codering"},
        {MX_E_ENCODINGSWITCH, "codering niet ondersteund"},
        {WC_E_ENCNAME, "onbekende codering"},
        {WC_E_ELEMENTMATCH, "eindtag past niet bij begintag"},
        {WC_E_GREATERTHAN, "'>' verwacht"},
        {WC_E_LESSTHAN, "'<' niet toegestaan"},
        {WC_E_NAMECHARACTER, "ongeldig teken in een naam"},
        {WC_E_XMLCHARACTER, "ongeldig teken"},
        {WC_E_SYNTAX, "syntaxfout"},
        {WC_E_ROOTELEMENT, "geen of ongeldig hoofdelement"},
        {WC_E_UNDECLAREDENTITY, "onbekende entiteit"},
        {WC_E_DTDPROHIBITED, "DTD niet toegestaan"},
        {NC_E_UNDECLAREDPREFIX, "onbekend naamruimtevoorvoegsel"},
        {NC_E_QNAMECHARACTER, "ongeldig teken in een naam"},
    };
    const auto waarde = static_cast<unsigned long>(hr);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", waarde);
    for (const Rij& rij : kMeldingen) {
        if (rij.code == waarde) {
            return std::string(rij.tekst) + " (XmlLite " + code + ")";
        }
    }
    return std::string("XML-fout (XmlLite ") + code + ")";
}

// A name the reader has no table for, or a declared encoding it cannot switch to from the one
// the bytes began in: the file may be sound, it just cannot be read here.
bool CoderingOnleesbaar(HRESULT hr) {
    const auto waarde = static_cast<unsigned long>(hr);
    return waarde == WC_E_ENCNAME || waarde == MX_E_ENCODINGSWITCH;
}

class XmlLiteParser final : public XmlParser {
  public:
    XmlLiteParser(HMODULE dll, MaakLezerFunctie maak) : dll_(dll), maak_(maak) {}
    ~XmlLiteParser() override { FreeLibrary(dll_); }

    Xmluitkomst Parse(Bytebron& bron, XmlGebeurtenissen& gebeurtenissen) override {
        Xmluitkomst uitkomst;
        uitkomst.codering = "UTF-8";
        Bronstroom stroom(bron);
        ComVerwijzing<IXmlReader> lezer;
        if (FAILED(maak_(__uuidof(IXmlReader), lezer.adres(), nullptr)) ||
            FAILED(lezer->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
            FAILED(lezer->SetInput(&stroom))) {
            uitkomst.soort = Xmluitkomst::Soort::leesfout;
            return uitkomst;
        }
        Doorloop(*lezer.get(), stroom, gebeurtenissen, uitkomst);
        if (stroom.Leesfout()) {
            uitkomst.soort = Xmluitkomst::Soort::leesfout;
        }
        return uitkomst;
    }

  private:
    static void Doorloop(IXmlReader& lezer, const Bronstroom& stroom,
                         XmlGebeurtenissen& gebeurtenissen, Xmluitkomst& uitkomst) {
        XmlNodeType soort;
        HRESULT hr;
        Stand stand;
        Plek vorige;
        while ((hr = lezer.Read(&soort)) == S_OK) {
            const Plek plek = HuidigePlek(lezer, soort);
            if (stroom.Uitgeput() && plek == vorige) {
                hr = static_cast<HRESULT>(MX_E_INPUTEND);
                break;
            }
            vorige = plek;
            if (!Meld(lezer, soort, stand, gebeurtenissen, uitkomst)) {
                uitkomst.soort = Xmluitkomst::Soort::gestopt;
                return;
            }
        }
        // Wine's reader ends without a fault on a file with no root element or with text only.
        if (hr == S_FALSE && !stand.wortelGezien) {
            hr = static_cast<HRESULT>(WC_E_ROOTELEMENT);
        } else if (hr == S_FALSE && stand.diepte != 0) {
            hr = static_cast<HRESULT>(MX_E_INPUTEND);
        }
        if (FAILED(hr)) {
            uitkomst.soort = CoderingOnleesbaar(hr) ? Xmluitkomst::Soort::onbekendeCodering
                                                    : Xmluitkomst::Soort::misvormd;
            uitkomst.melding = Foutmelding(hr);
            // Wine's reader fails inside the declaration, before it hands out the encoding's
            // name; what it did not report stays unnamed rather than "UTF-8".
            if (uitkomst.soort == Xmluitkomst::Soort::onbekendeCodering &&
                !stand.declaratieGezien) {
                uitkomst.codering.clear();
            }
            const Plek plek = HuidigePlek(lezer, soort);
            uitkomst.regel = plek.regel;
            uitkomst.kolom = plek.kolom;
        }
    }

    // How far into the document the events are.
    struct Stand {
        int diepte = 0;
        bool wortelGezien = false;
        bool declaratieGezien = false;
    };

    // Wine's reader answers some files cut off inside an element (in text, CDATA, a comment or
    // a processing instruction) with the same node again and again, where Windows' own ends
    // with MX_E_INPUTEND. Two nodes of one kind in a row at one place are that loop (wine gives
    // nodes of different kinds one place at times).
    struct Plek {
        XmlNodeType soort = XmlNodeType_None;
        UINT regel = 0;
        UINT kolom = 0;
        bool operator==(const Plek&) const = default;
    };

    static Plek HuidigePlek(IXmlReader& lezer, XmlNodeType soort) {
        Plek plek{soort};
        lezer.GetLineNumber(&plek.regel);
        lezer.GetLinePosition(&plek.kolom);
        return plek;
    }

    // Passes one node on; false when the events want no more.
    static bool Meld(IXmlReader& lezer, XmlNodeType soort, Stand& stand,
                     XmlGebeurtenissen& gebeurtenissen, Xmluitkomst& uitkomst) {
        switch (soort) {
            case XmlNodeType_XmlDeclaration:
                stand.declaratieGezien = true;
                if (lezer.MoveToAttributeByName(L"encoding", nullptr) == S_OK) {
                    uitkomst.codering = Waarde(lezer);
                }
                return true;
            case XmlNodeType_Element: {
                const std::string naam = Naam(lezer);
                const bool leeg = lezer.IsEmptyElement();
                stand.wortelGezien = true;
                if (!gebeurtenissen.Begin(naam, Naamruimte(lezer))) {
                    return false;
                }
                if (leeg) {
                    return gebeurtenissen.Einde(naam);
                }
                ++stand.diepte;
                return true;
            }
            case XmlNodeType_EndElement:
                --stand.diepte;
                return gebeurtenissen.Einde(Naam(lezer));
            case XmlNodeType_Text:
            case XmlNodeType_CDATA:
                return GeefTekst(lezer, gebeurtenissen);
            case XmlNodeType_Whitespace:
                // Inside the root it is character data, as other parsers hand it on.
                return stand.diepte == 0 || GeefTekst(lezer, gebeurtenissen);
            default:
                return true;
        }
    }

    // Wine's reader gives empty text nodes where a file is cut off; they carry nothing.
    static bool GeefTekst(IXmlReader& lezer, XmlGebeurtenissen& gebeurtenissen) {
        const std::string tekst = Waarde(lezer);
        return tekst.empty() || gebeurtenissen.Tekst(tekst);
    }

    static std::string Naam(IXmlReader& lezer) {
        const WCHAR* tekst = nullptr;
        UINT lengte = 0;
        lezer.GetLocalName(&tekst, &lengte);
        return NaarUtf8(tekst, lengte);
    }

    static std::string Naamruimte(IXmlReader& lezer) {
        const WCHAR* tekst = nullptr;
        UINT lengte = 0;
        lezer.GetNamespaceUri(&tekst, &lengte);
        return NaarUtf8(tekst, lengte);
    }

    static std::string Waarde(IXmlReader& lezer) {
        const WCHAR* tekst = nullptr;
        UINT lengte = 0;
        lezer.GetValue(&tekst, &lengte);
        return NaarUtf8(tekst, lengte);
    }

    HMODULE dll_;
    MaakLezerFunctie maak_;
};

}  // namespace

std::unique_ptr<XmlParser> MaakXmlParser() {
    HMODULE dll = LoadLibraryW(L"xmllite.dll");
    if (dll == nullptr) {
        return nullptr;
    }
    auto maak = reinterpret_cast<MaakLezerFunctie>(
        reinterpret_cast<void*>(GetProcAddress(dll, "CreateXmlReader")));
    if (maak == nullptr) {
        FreeLibrary(dll);
        return nullptr;
    }
    auto parser = std::unique_ptr<XmlParser>(new (std::nothrow) XmlLiteParser(dll, maak));
    if (!parser) {
        FreeLibrary(dll);
    }
    return parser;
}

}  // namespace zegelaar
