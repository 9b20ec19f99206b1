// The five dialog templates as the program file carries them: style, place, size, caption,
// font and language of each dialog, and id, class, text, place, size and style of every control,
// in template order.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "bronnummers.h"
#include "gevallen.h"
#include "zegelaarversie.h"

namespace {

// One control entry as read from the template: place and size in dialog units, with class and text
// normalised to the "#" form for ordinals.
struct Control {
    DWORD stijl;
    short x, y, cx, cy;
    WORD id;
    std::string klasse;  // a class name, or "#" and the number of a predefined class
    std::string tekst;   // the text, or "#" and the number of a resource (an icon)
};

// The point size and font stay at their value-initialised 0 and empty unless the template has
// DS_SETFONT.
struct Dialoog {
    DWORD stijl;
    short x, y, cx, cy;
    std::string titel;
    WORD punten;
    std::string lettertype;
    std::vector<Control> controls;
};

// Reads the template's units one after another, as the dialog manager does.
class Lezer {
  public:
    // begin_ is kept so that alignment is measured from the start of the template.
    explicit Lezer(const char* begin) : plek_(begin), begin_(begin) {}
    template <class T>
    T Lees() {
        // memcpy, because the template data need not be aligned for T; the position then moves on
        // by sizeof T.
        T waarde;
        std::memcpy(&waarde, plek_, sizeof waarde);
        plek_ += sizeof waarde;
        return waarde;
    }
    // A string or, after 0xFFFF, a number.
    std::string TekstOfNummer() {
        // An ordinal is the word 0xFFFF followed by its number, returned as "#" and the decimal:
        // FFFF 0080 gives "#128".
        if (Kijk() == 0xFFFF) {
            Lees<WORD>();
            return std::string("#").append(std::to_string(Lees<WORD>()));
        }
        std::string tekst;
        // Each UTF-16 unit is narrowed to its low byte; the closing zero is consumed but not
        // added.
        for (WORD teken = Lees<WORD>(); teken != 0; teken = Lees<WORD>()) {
            tekst += static_cast<char>(teken);
        }
        return tekst;
    }
    // Item entries begin on a four-byte boundary from the template start, so offset 58 moves to 60
    // and 60 stays.
    void Lijn() {
        while ((plek_ - begin_) % 4 != 0) {
            ++plek_;
        }
    }

  private:
    // Reads the next word without moving on, so TekstOfNummer can choose between the two forms.
    WORD Kijk() const {
        WORD waarde;
        std::memcpy(&waarde, plek_, sizeof waarde);
        return waarde;
    }
    const char* plek_;
    const char* begin_;
};

// A predefined class may be named or numbered; both mean the same to the dialog manager.
std::string Klassenaam(const std::string& klasse) {
    // Names are matched case-insensitively, so "Button" and the ordinal 0x0080 both end as "#128";
    // any other class passes through unchanged.
    const char* const namen[][2] = {{"BUTTON", "#128"}, {"EDIT", "#129"}, {"STATIC", "#130"}};
    for (const auto& naam : namen) {
        if (lstrcmpiA(klasse.c_str(), naam[0]) == 0) {
            return naam[1];
        }
    }
    return klasse;
}

bool LeesDialoog(int id, WORD taal, Dialoog& d) {
    // The language must match exactly; a missing resource returns false before d is touched, which
    // the English checks at the end rely on.
    HRSRC bron =
        ::FindResourceExA(nullptr, MAKEINTRESOURCEA(5) /* RT_DIALOG */, MAKEINTRESOURCEA(id), taal);
    if (!bron) {
        return false;
    }
    Lezer lees(static_cast<const char*>(::LockResource(::LoadResource(nullptr, bron))));
    // Fixed header: style, a skipped extended style, the item count, then place and size, followed
    // by menu, class and title.
    d.stijl = lees.Lees<DWORD>();
    lees.Lees<DWORD>();
    const WORD aantal = lees.Lees<WORD>();
    d.x = lees.Lees<short>();
    d.y = lees.Lees<short>();
    d.cx = lees.Lees<short>();
    d.cy = lees.Lees<short>();
    lees.TekstOfNummer();  // menu
    lees.TekstOfNummer();  // window class
    d.titel = lees.TekstOfNummer();
    if (d.stijl & DS_SETFONT) {
        // Point size and face name are present only with DS_SETFONT.
        d.punten = lees.Lees<WORD>();
        d.lettertype = lees.TekstOfNummer();
    }
    for (WORD i = 0; i < aantal; ++i) {
        // Every item is aligned before it is read, including the first one after the header.
        lees.Lijn();
        Control c;
        c.stijl = lees.Lees<DWORD>();
        lees.Lees<DWORD>();
        c.x = lees.Lees<short>();
        c.y = lees.Lees<short>();
        c.cx = lees.Lees<short>();
        c.cy = lees.Lees<short>();
        c.id = lees.Lees<WORD>();
        c.klasse = Klassenaam(lees.TekstOfNummer());
        c.tekst = lees.TekstOfNummer();
        // The count of creation-data bytes, which are skipped one by one.
        const WORD extra = lees.Lees<WORD>();
        for (WORD b = 0; b < extra; ++b) {
            lees.Lees<char>();
        }
        d.controls.push_back(c);
    }
    return true;
}

const WORD engels = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
const WORD nederlands = MAKELANGID(LANG_DUTCH, SUBLANG_DUTCH);
const char* const knop = "#128";
const char* const bewerk = "#129";
const char* const tekst = "#130";
const WORD geen = 0xFFFF;  // the id of a static without one of its own

// The style bits a row asks for; the control must have them all, and no WS_TABSTOP, WS_DISABLED
// or WS_GROUP beyond those asked.
struct Rij {
    WORD id;
    const char* klasse;
    // A null text leaves the control's text unchecked.
    const char* tekst;
    short x, y, cx, cy;
    DWORD stijl;
};

struct Sjabloon {
    int id;
    WORD taal;
    // Zero means only WS_CHILD, WS_CAPTION and DS_SETFONT are required and WS_POPUP must be
    // absent.
    DWORD stijl;
    short cx, cy;
    const char* titel;
    std::vector<Rij> rijen;
};

const DWORD alleen = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;

// Rows are listed in template order; the i-th row is paired with the i-th control read.
const Sjabloon sjablonen[] = {
    {IDD_OVER,
     engels,
     0x80C800C0,
     247,
     188,
     "Over Zegelaar",
     {{geen, tekst, "#128", 11, 17, 20, 20, SS_ICON},
      {geen, tekst, ZEGELAAR_VERSIE_OVER, 40, 10, 119, 8, SS_NOPREFIX | WS_GROUP},
      {geen, tekst, nullptr, 40, 122, 188, 38, WS_GROUP},
      {IDOK, knop, "Sluiten", 190, 167, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {IDC_OVER_TEKST, tekst, "", 40, 29, 200, 91, WS_GROUP}}},
    {IDD_VOORTGANG,
     engels,
     0x90C000C0,
     186,
     79,
     "",
     {{IDCANCEL, knop, "Sluiten", 67, 58, 50, 14, BS_DEFPUSHBUTTON | WS_DISABLED | WS_TABSTOP},
      {IDC_VOORTGANGSBALK, "msctls_progress32", "", 15, 34, 154, 13, WS_BORDER | PBS_SMOOTH},
      {IDC_PROCENT, tekst, " 0 %", 85, 23, 18, 8, SS_LEFT},
      {IDC_STATUS, tekst, "", 13, 7, 158, 8, SS_LEFT}}},
    {IDD_HOOFD,
     engels,
     0x80C800C0,
     341,
     157,
     "In- en uitpakken van Auditfiles",
     {{IDCANCEL, knop, "Sluiten", 284, 136, 50, 14, WS_TABSTOP}}},
    {IDD_INPAKKEN,
     nederlands,
     0,
     320,
     108,
     "Inpakken",
     {{IDC_BRON_LABEL, tekst, "Audtifile", 7, 9, 63, 8, SS_LEFT},
      {IDC_BRON, bewerk, "", 74, 8, 214, 12, alleen},
      {IDC_BLADER_BRON, knop, "...", 288, 7, 25, 14, BS_ICON | WS_TABSTOP},
      {IDC_SOORT_LABEL, tekst, "Type Auditfile", 7, 25, 63, 8, 0},
      {IDC_SOORT, tekst, "", 74, 25, 239, 8, 0},
      {IDC_DOEL_LABEL, tekst, "Inpakken naar", 7, 41, 63, 8, 0},
      {IDC_DOEL, bewerk, "", 74, 39, 214, 12, alleen},
      {IDC_BLADER_DOEL, knop, "...", 288, 38, 25, 14, BS_ICON | WS_TABSTOP},
      {IDC_VOOR_VERZENDING, knop, "Inpakken voor verzending naar de Tolvaart", 74, 57, 239, 8,
       BS_AUTOCHECKBOX | WS_TABSTOP},
      {IDC_INPAKKEN, knop, "Inpakken", 263, 87, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}},
    {IDD_UITPAKKEN,
     nederlands,
     0,
     320,
     108,
     "Uitpakken",
     {{IDC_BRON_LABEL, tekst, "Ingepakte Auditfile", 7, 9, 63, 8, SS_LEFT},
      {IDC_BRON, bewerk, "", 74, 8, 214, 12, alleen},
      {IDC_BLADER_BRON, knop, "...", 288, 7, 25, 14, BS_ICON | WS_TABSTOP},
      {IDC_SOORT_LABEL, tekst, "Type Auditfile", 7, 25, 63, 8, 0},
      {IDC_SOORT, tekst, "", 74, 25, 239, 8, 0},
      {IDC_DOEL_LABEL, tekst, "Uitpakken naar", 7, 41, 63, 8, 0},
      {IDC_DOEL, bewerk, "", 74, 39, 214, 12, alleen},
      {IDC_BLADER_DOEL, knop, "...", 288, 38, 25, 14, BS_ICON | WS_TABSTOP},
      {IDC_UITPAKKEN, knop, "Uitpakken", 263, 87, 50, 14, WS_TABSTOP}}},
};

// Names every difference between a control of the template and its row.
void VergelijkControl(int dialoog, const Rij& r, const Control& c) {
    const std::string waar = "dialog " + std::to_string(dialoog) + ", control " +
                             std::to_string(r.id) + " \"" + (r.tekst ? r.tekst : "") + "\": ";
    // Each difference is recorded and the comparison goes on, so one run names all of them.
    auto mis = [&](const std::string& wat) { toets::Mislukt(__FILE__, __LINE__, waar + wat); };
    if (c.id != r.id) {
        mis("id " + std::to_string(c.id));
    }
    // The class matches either case-insensitively or exactly, so named and numbered forms both
    // pass.
    if (lstrcmpiA(c.klasse.c_str(), r.klasse) != 0 && c.klasse != r.klasse) {
        mis("class " + c.klasse);
    }
    if (r.tekst && c.tekst != r.tekst) {
        mis("text \"" + c.tekst + "\"");
    }
    if (c.x != r.x || c.y != r.y || c.cx != r.cx || c.cy != r.cy) {
        mis("place or size " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
            std::to_string(c.cx) + "x" + std::to_string(c.cy));
    }
    // Every bit the row asks for must be present; other bits may be added.
    if ((c.stijl & r.stijl) != r.stijl) {
        mis("missing style bits");
    }
    // Push button, default push button, check box: the low bits are one value, not flags.
    if (r.klasse == std::string(knop) && (c.stijl & 0x0F) != (r.stijl & 0x0F)) {
        mis("button kind");
    }
    // Tab stop and disabled must match in both directions: a control with WS_TABSTOP fails against
    // a row without it.
    const DWORD staat = WS_TABSTOP | WS_DISABLED;
    if ((c.stijl & staat) != (r.stijl & staat)) {
        mis("tab stop or disabled state");
    }
}

// Each template is checked for style, position 0,0, size, title and 8-point MS Sans Serif; the
// control count must match before rows are paired by index.
void Sjablonen() {
    for (const Sjabloon& s : sjablonen) {
        Dialoog d{};
        if (!LeesDialoog(s.id, s.taal, d)) {
            toets::Mislukt(__FILE__, __LINE__, "no template " + std::to_string(s.id));
            // A missing template is reported and the others are still checked.
            continue;
        }
        if (s.stijl) {
            CHECK_EQ(s.stijl, d.stijl);
        } else {
            CHECK_EQ(static_cast<DWORD>(WS_CHILD | WS_CAPTION | DS_SETFONT),
                     d.stijl & (WS_CHILD | WS_CAPTION | DS_SETFONT | WS_POPUP));
        }
        CHECK_EQ(0, d.x);
        CHECK_EQ(0, d.y);
        CHECK_EQ(s.cx, d.cx);
        CHECK_EQ(s.cy, d.cy);
        CHECK_EQ(std::string(s.titel), d.titel);
        CHECK_EQ(8, d.punten);
        CHECK_EQ(std::string("MS Sans Serif"), d.lettertype);
        REQUIRE(d.controls.size() == s.rijen.size());
        for (std::size_t i = 0; i < s.rijen.size(); ++i) {
            VergelijkControl(s.id, s.rijen[i], d.controls[i]);
        }
    }
    // The pages exist in Dutch only.
    Dialoog d{};
    CHECK(!LeesDialoog(IDD_INPAKKEN, engels, d));
    CHECK(!LeesDialoog(IDD_UITPAKKEN, engels, d));
}

}  // namespace

// The check needs no application, so Sjablonen is passed directly as a plain function.
std::vector<toets::Geval> SjablonenGevallen(ToetsToepassing&) {
    return {{"bronnen: dialoogsjablonen en hun controls", Sjablonen}};
}
