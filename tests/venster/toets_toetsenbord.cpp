// The keyboard of the main window as a user works it: where the focus starts, the keys that
// turn the pages, Enter for a page's buttons, and Escape and Alt+F4. Each key is a key message
// posted to the focused control and taken through the program's own modal loop.
#include <functional>

#include "gevallen.h"
#include "hoofdvensteropstelling.h"

namespace {

// A key as the keyboard gives it: the thread's key state holds Ctrl and Shift while the
// messages wait in the queue, as GetKeyState reads it when the loop handles them.
void Druk(WORD toets, bool ctrl = false, bool shift = false) {
    BYTE staat[256] = {};
    ::GetKeyboardState(staat);
    staat[VK_CONTROL] = ctrl ? 0x80 : 0;
    staat[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(staat);
    HWND focus = ::GetFocus();
    const LPARAM herhaling = 1;
    ::PostMessageA(focus, WM_KEYDOWN, toets, herhaling);
    ::PostMessageA(focus, WM_KEYUP, toets, herhaling | 0xC0000000);
}

// Alt+F4 as the keyboard gives it: a system key with the Alt flag.
void DrukAltF4() {
    HWND focus = ::GetFocus();
    ::PostMessageA(focus, WM_SYSKEYDOWN, VK_F4, 1 | (KF_ALTDOWN << 16));
    ::PostMessageA(focus, WM_SYSKEYUP, VK_F4, 1 | ((KF_ALTDOWN | KF_UP | KF_REPEAT) << 16));
}

void LaatToetsenLos() {
    BYTE staat[256] = {};
    ::GetKeyboardState(staat);
    staat[VK_CONTROL] = 0;
    staat[VK_SHIFT] = 0;
    ::SetKeyboardState(staat);
}

// The main window run modally as the program runs it; each step runs on its own tick of the
// timed user, so that the keys of one step have gone through the loop before the next looks.
struct Stap {
    const char* naam;
    std::function<void(HWND hoofd)> doe;
};

INT_PTR DraaiStappen(ToetsToepassing& t, const std::vector<Stap>& stappen) {
    CDialoogHoofd hoofd;
    t.m_pMainWnd = &hoofd;
    std::size_t volgende = 0;
    Bediener bediener([&] {
        HWND venster = ZoekVenster("In- en uitpakken van Auditfiles");
        if (!venster || volgende >= stappen.size()) {
            return;
        }
        LaatToetsenLos();
        stappen[volgende++].doe(venster);
    });
    const INT_PTR resultaat = hoofd.DoModal();
    LaatToetsenLos();
    t.m_pMainWnd = nullptr;
    CHECK_EQ(stappen.size(), volgende);
    return resultaat;
}

HWND Blad(HWND hoofd) {
    return ::FindWindowExA(hoofd, nullptr, MAKEINTATOM(0x8002) /* dialog */, nullptr);
}
HWND Pagina(HWND hoofd, int index) {
    return reinterpret_cast<HWND>(::SendMessageA(Blad(hoofd), PSM_INDEXTOHWND, index, 0));
}
int HuidigePagina(HWND hoofd) {
    HWND blad = Blad(hoofd);
    return static_cast<int>(::SendMessageA(blad, PSM_HWNDTOINDEX,
                                           ::SendMessageA(blad, PSM_GETCURRENTPAGEHWND, 0, 0), 0));
}

void FocusBegintOpEersteControlVanEerstePagina(ToetsToepassing& t) {
    HWND gezien = nullptr;
    HWND bladeren = nullptr;
    const INT_PTR resultaat =
        DraaiStappen(t, {{"kijk",
                          [&](HWND hoofd) {
                              gezien = ::GetFocus();
                              bladeren = ::GetDlgItem(Pagina(hoofd, 0), IDC_BLADER_BRON);
                          }},
                         // The first Enter presses that browse button, and the program stays.
                         {"Enter", [&](HWND) { Druk(VK_RETURN); }},
                         {"Escape", [&](HWND) { Druk(VK_ESCAPE); }}});
    CHECK(bladeren != nullptr);
    CHECK_EQ(bladeren, gezien);
    CHECK_EQ(1u, t.bestandsvragen.size());
    CHECK_EQ(static_cast<INT_PTR>(IDCANCEL), resultaat);
    t.bestandsvragen.clear();
}

void ToetsenWisselenVanPagina(ToetsToepassing& t) {
    struct Geval {
        const char* naam;
        WORD toets;
        bool shift;
        int daarna;  // the page shown after the key, from the first page or the second
    };
    // From the first page (0) each key moves to the other page, as there are two; from there
    // the same key moves back.
    const Geval gevallen[] = {
        {"Ctrl+Tab", VK_TAB, false, 1},
        {"Ctrl+Shift+Tab", VK_TAB, true, 1},
        {"Ctrl+PgDn", VK_NEXT, false, 1},
        {"Ctrl+PgUp", VK_PRIOR, false, 1},
    };
    for (const Geval& g : gevallen) {
        int eerst = -1;
        int daarna = -1;
        int terug = -1;
        DraaiStappen(t, {{"toets",
                          [&](HWND hoofd) {
                              eerst = HuidigePagina(hoofd);
                              Druk(g.toets, true, g.shift);
                          }},
                         {"nog eens",
                          [&](HWND hoofd) {
                              daarna = HuidigePagina(hoofd);
                              Druk(g.toets, true, g.shift);
                          }},
                         {"einde", [&](HWND hoofd) {
                              terug = HuidigePagina(hoofd);
                              Druk(VK_ESCAPE);
                          }}});
        if (eerst != 0 || daarna != g.daarna || terug != 0) {
            toets::Mislukt(__FILE__, __LINE__,
                           std::string(g.naam) + ": pages " + std::to_string(eerst) + ", " +
                               std::to_string(daarna) + ", " + std::to_string(terug) +
                               "; expected 0, " + std::to_string(g.daarna) + ", 0");
        }
    }
}

// Enter on the pack page presses "Inpakken", whichever of the page's controls or the tabs has
// the focus, unless it is another push button. A source that is gone by then shows that it was
// pressed.
void EnterDruktStandaardknop(ToetsToepassing& t) {
    struct Geval {
        const char* naam;
        std::function<HWND(HWND hoofd)> focus;
        std::vector<std::string> berichten;
    };
    const std::vector<std::string> bestaatNiet = {"Het opgegeven bestand bestaat niet!"};
    auto control = [](int id) {
        return [id](HWND hoofd) { return ::GetDlgItem(Pagina(hoofd, 0), id); };
    };
    const Geval gevallen[] = {
        {"op Inpakken", control(IDC_INPAKKEN), bestaatNiet},
        {"op het vinkje", control(IDC_VOOR_VERZENDING), bestaatNiet},
        {"op de tabs",
         [](HWND hoofd) {
             return reinterpret_cast<HWND>(::SendMessageA(Blad(hoofd), PSM_GETTABCONTROL, 0, 0));
         },
         bestaatNiet},
    };
    for (const Geval& g : gevallen) {
        Werkmap map;
        const std::string bron = map.Maak("boek.xaf", 10);
        t.gekozenBestanden.push_back(bron);
        std::vector<std::string> berichten;
        bool nogOpen = false;
        const INT_PTR resultaat =
            DraaiStappen(t, {{"bron", [&](HWND hoofd) { Klik(Pagina(hoofd, 0), IDC_BLADER_BRON); }},
                             {"Enter",
                              [&](HWND hoofd) {
                                  ::DeleteFileA(bron.c_str());
                                  ::SetFocus(g.focus(hoofd));
                                  Druk(VK_RETURN);
                              }},
                             {"einde", [&](HWND hoofd) {
                                  berichten = t.NeemBerichten();
                                  nogOpen = ::IsWindow(hoofd) != 0;
                                  Druk(VK_ESCAPE);
                              }}});
        if (berichten != g.berichten || !nogOpen || resultaat != IDCANCEL) {
            toets::Mislukt(__FILE__, __LINE__,
                           std::string("Enter ") + g.naam + ": messages " + toets::Toon(berichten));
        }
        t.bestandsvragen.clear();
    }
    // On the unpack page, which has no default button, Enter leaves the program open.
    bool nogOpen = false;
    DraaiStappen(t, {{"pagina", [&](HWND) { Druk(VK_NEXT, true); }},
                     {"Enter",
                      [&](HWND hoofd) {
                          ::SetFocus(Pagina(hoofd, 1));
                          Druk(VK_RETURN);
                      }},
                     {"einde", [&](HWND hoofd) {
                          nogOpen = ::IsWindow(hoofd) != 0;
                          DrukAltF4();
                      }}});
    CHECK(nogOpen);
    CHECK(t.NeemBerichten().empty());
}

void EscapeEnAltF4Sluiten(ToetsToepassing& t) {
    struct Geval {
        const char* naam;
        std::function<void()> druk;
    };
    const Geval gevallen[] = {
        {"Escape", [] { Druk(VK_ESCAPE); }},
        {"Alt+F4", DrukAltF4},
    };
    for (const Geval& g : gevallen) {
        const INT_PTR resultaat = DraaiStappen(t, {{g.naam, [&](HWND) { g.druk(); }}});
        if (resultaat != IDCANCEL) {
            toets::Mislukt(__FILE__, __LINE__, std::string(g.naam) + " did not end the window");
        }
    }
}

}  // namespace

std::vector<toets::Geval> ToetsenbordGevallen(ToetsToepassing& t) {
    return {
        {"toetsenbord: focus begint op de eerste control van de eerste pagina",
         [&] { FocusBegintOpEersteControlVanEerstePagina(t); }},
        {"toetsenbord: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn en Ctrl+PgUp wisselen van pagina",
         [&] { ToetsenWisselenVanPagina(t); }},
        {"toetsenbord: Enter drukt de standaardknop van de pagina",
         [&] { EnterDruktStandaardknop(t); }},
        {"toetsenbord: Escape en Alt+F4 sluiten", [&] { EscapeEnAltF4Sluiten(t); }},
    };
}
