// The window layer's own promise, which no dialog of the program shows by itself: a handler
// that throws does not take the program down, in a dialog or in a page, and the window keeps
// answering afterwards.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bronnummers.h"
#include "gevallen.h"
#include "platform/propertysheet.h"

namespace {

// A command that no template of the program uses.
constexpr UINT gooiOpdracht = 0x7F00;

// A dialog or page whose handler of `gooiOpdracht` counts its calls and throws.
template <class Basis>
class Gooier : public Basis {
  public:
    explicit Gooier(UINT sjabloon) : Basis(sjabloon) {}
    void Gooi() {
        ++keer;
        throw std::runtime_error("proef");
    }
    int keer = 0;

    DECLARE_MESSAGE_MAP()
};

template <class Basis>
const MessageMap* Gooier<Basis>::Map() {
    static const MessageMapEntry entries[] = {MapCommand(0, gooiOpdracht, &Gooier::Gooi)};
    static const MessageMap map{Basis::Map(), entries, 1};
    return &map;
}

const std::string meldingOnverwachteFout =
    "Er is een onverwachte fout opgetreden. De laatste handeling is niet afgemaakt.\n\n"
    "U kunt verder werken; controleer wel het resultaat van wat u het laatst deed.";

// Sends the throwing command twice: each time the handler runs, the user is told in a message
// box, and the call comes back.
void StuurTweeWorpen(ToetsToepassing& t, HWND venster, const int& keer) {
    for (int verwacht = 1; verwacht <= 2; ++verwacht) {
        ::SendMessageA(venster, WM_COMMAND, MAKEWPARAM(gooiOpdracht, 0), 0);
        CHECK_EQ(verwacht, keer);
        CHECK_EQ(std::vector<std::string>{meldingOnverwachteFout}, t.NeemBerichten());
    }
    CHECK(::IsWindow(venster));
}

void WorpInDialoog(ToetsToepassing& t) {
    Gooier<CDialog> dialoog(IDD_OVER);
    REQUIRE(dialoog.Create(IDD_OVER));
    StuurTweeWorpen(t, dialoog.m_hWnd, dialoog.keer);
    // Its own rows still work: OK ends the modeless dialog.
    ::SendMessageA(dialoog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    CHECK(dialoog.m_hWnd == nullptr);
}

void WorpInTabblad(ToetsToepassing& t) {
    CDialog drager(IDD_OVER);
    REQUIRE(drager.Create(IDD_OVER));
    Gooier<CPropertyPage> pagina(IDD_INPAKKEN);
    CPropertySheet blad;
    blad.AddPage(&pagina);
    REQUIRE(blad.Create(&drager, WS_CHILD | WS_VISIBLE));
    REQUIRE(pagina.m_hWnd != nullptr);
    StuurTweeWorpen(t, pagina.m_hWnd, pagina.keer);
}

}  // namespace

std::vector<toets::Geval> LaagGevallen(ToetsToepassing& t) {
    return {
        {"laag: worp in een dialoog blijft binnen", [&] { WorpInDialoog(t); }},
        {"laag: worp in een tabblad blijft binnen", [&] { WorpInTabblad(t); }},
    };
}
