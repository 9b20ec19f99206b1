// The scripted application, the timed user and the scratch folder of the window tests.
#include "toetsomgeving.h"

// After windows.h (through toetsomgeving.h), which it needs.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/wnd.h"

// Replaces the application's message box and file dialog with recorders that answer from queues
// the tests fill beforehand.
ToetsToepassing::ToetsToepassing() {
    Initialize(::GetModuleHandleA(nullptr));
    // Each box is recorded; answers are taken in order from antwoorden, and IDOK comes back once
    // the queue is empty, so tests that expect no question need queue nothing.
    m_showMessageBox = [this](HWND eigenaar, const std::string& tekst, const std::string& titel,
                              UINT soort) {
        berichten.push_back({eigenaar, tekst, titel, soort});
        if (antwoorden.empty()) {
            return IDOK;
        }
        const int antwoord = antwoorden.front();
        antwoorden.pop_front();
        return antwoord;
    };
    m_showFileDialog = [this](OPENFILENAMEA& vraag, bool openen) {
        std::string filter;
        if (vraag.lpstrFilter) {
            // The list ends at the first double NUL.
            for (const char* p = vraag.lpstrFilter; *p || p[1]; ++p) {
                // Each single NUL becomes '|': the list "A\0*.a\0\0" stops at its double NUL as
                // "A|*.a", and the closing pair is added below to give "A|*.a||".
                filter += *p ? *p : '|';
            }
            filter += "||";
        }
        bestandsvragen.push_back({openen, filter, vraag.lpstrFile,
                                  vraag.lpstrDefExt ? vraag.lpstrDefExt : "", vraag.Flags,
                                  vraag.hwndOwner});
        // An empty queue and a null entry both mean cancel; only the null entry is used up.
        if (gekozenBestanden.empty() || !gekozenBestanden.front()) {
            if (!gekozenBestanden.empty()) {
                gekozenBestanden.pop_front();
            }
            return FALSE;
        }
        const std::string pad = *gekozenBestanden.front();
        gekozenBestanden.pop_front();
        // The chosen path is copied into the caller's buffer, cut to nMaxFile characters including
        // the terminator.
        lstrcpynA(vraag.lpstrFile, pad.c_str(), static_cast<int>(vraag.nMaxFile));
        return TRUE;
    };
}

// Returns the texts of all recorded boxes in order and clears the record, so the next call sees
// only later boxes.
std::vector<std::string> ToetsToepassing::NeemBerichten() {
    std::vector<std::string> teksten;
    for (const Berichtvak& b : berichten) {
        teksten.push_back(b.tekst);
    }
    berichten.clear();
    return teksten;
}

// Runs handeling every 15 ms from a message-only window of the current thread, so it fires
// whenever that thread dispatches messages, modal loops included.
Bediener::Bediener(std::function<void()> handeling) : handeling_(std::move(handeling)) {
    WNDCLASSA klasse{};
    klasse.lpfnWndProc = Procedure;
    klasse.hInstance = ::GetModuleHandleA(nullptr);
    klasse.lpszClassName = "ZegelaarToetsBediener";
    ::RegisterClassA(&klasse);  // fails harmlessly when already registered
    venster_ = ::CreateWindowA("ZegelaarToetsBediener", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               klasse.hInstance, nullptr);
    ::SetWindowLongPtrA(venster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetTimer(venster_, 1, 15, nullptr);
}

Bediener::~Bediener() {
    ::KillTimer(venster_, 1);
    ::DestroyWindow(venster_);
}

// The object pointer is stored only after CreateWindowA returns, so a timer message reaching a
// window without it finds null and is ignored.
LRESULT CALLBACK Bediener::Procedure(HWND venster, UINT bericht, WPARAM w, LPARAM l) {
    if (bericht == WM_TIMER) {
        auto* bediener = reinterpret_cast<Bediener*>(::GetWindowLongPtrA(venster, GWLP_USERDATA));
        if (bediener) {
            bediener->handeling_();
        }
        return 0;
    }
    return ::DefWindowProcA(venster, bericht, w, l);
}

SluitenDrukker::SluitenDrukker(HWND hoofdvenster)
    : hoofdvenster_(hoofdvenster), bediener_([this] { Kijk(); }) {}

// Looks for a visible window of this thread holding a progress bar with id 1003; each such window
// is handled once, remembered in gedrukt_.
void SluitenDrukker::Kijk() {
    HWND voortgang = ZoekDialoogMet(1003, "msctls_progress32");
    if (!voortgang || voortgang == gedrukt_) {
        return;
    }
    // A disabled close button means the work is still running; such ticks are only counted.
    if (!Ingeschakeld(voortgang, IDCANCEL)) {
        ++keerUitgeschakeldTijdensWerk;
        return;
    }
    // Captures the window's own text, two control texts, the bar position and whether the main
    // window is disabled, all before the click closes it.
    gezien.push_back({Tekst(voortgang), Tekst(voortgang, 1005), Tekst(voortgang, 1004),
                      static_cast<int>(::SendDlgItemMessageA(voortgang, 1003, PBM_GETPOS, 0, 0)),
                      !::IsWindowEnabled(hoofdvenster_)});
    gedrukt_ = voortgang;
    Klik(voortgang, IDCANCEL);
}

// Tries numbered names upward from the tick count until CreateDirectoryA succeeds, so two tests
// never share a folder.
Werkmap::Werkmap() {
    char tijdelijk[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tijdelijk);
    for (unsigned n = ::GetTickCount();; ++n) {
        map_ = std::string(tijdelijk) + "zegelaar-toets-" + std::to_string(n);
        if (::CreateDirectoryA(map_.c_str(), nullptr)) {
            break;
        }
    }
}

// Deletes the files found in the folder, then the folder itself.
Werkmap::~Werkmap() {
    WIN32_FIND_DATAA gevonden;
    HANDLE zoek = ::FindFirstFileA((map_ + "\\*").c_str(), &gevonden);
    if (zoek != INVALID_HANDLE_VALUE) {
        do {
            ::DeleteFileA(Pad(gevonden.cFileName).c_str());
        } while (::FindNextFileA(zoek, &gevonden));
        ::FindClose(zoek);
    }
    ::RemoveDirectoryA(map_.c_str());
}

// Writes exactly grootte bytes of CRLF-ended lines, each numbered by its byte offset and given a
// value from a linear congruential step; the fixed seed makes equal sizes give equal content, and
// the last line is cut at grootte.
std::string Werkmap::Maak(const std::string& naam, std::size_t grootte) const {
    std::string inhoud;
    inhoud.reserve(grootte);
    std::uint32_t toestand = 12345;
    while (inhoud.size() < grootte) {
        toestand = toestand * 1103515245u + 12345u;
        inhoud += "<regel nr=\"" + std::to_string(inhoud.size()) + "\" w=\"" +
                  std::to_string(toestand >> 8) + "\"/>\r\n";
    }
    inhoud.resize(grootte);
    std::ofstream(Pad(naam), std::ios::binary) << inhoud;
    return Pad(naam);
}

// A file that cannot be opened reads as an empty string.
std::string LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << in.rdbuf();
    return inhoud.str();
}

bool Bestaat(const std::string& pad) {
    return ::GetFileAttributesA(pad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

struct Zoektocht {
    std::function<bool(HWND)> past;
    HWND gevonden = nullptr;
};

// Returning FALSE stops the enumeration at the first visible window that matches.
BOOL CALLBACK BekijkVenster(HWND venster, LPARAM lParam) {
    auto* zoektocht = reinterpret_cast<Zoektocht*>(lParam);
    if (::IsWindowVisible(venster) && zoektocht->past(venster)) {
        zoektocht->gevonden = venster;
        return FALSE;
    }
    return TRUE;
}

// Only top-level windows of the current thread are searched.
HWND ZoekVensterDat(std::function<bool(HWND)> past) {
    Zoektocht zoektocht{std::move(past)};
    ::EnumThreadWindows(::GetCurrentThreadId(), BekijkVenster,
                        reinterpret_cast<LPARAM>(&zoektocht));
    return zoektocht.gevonden;
}

}  // namespace

HWND ZoekDialoogMet(int id, const char* klasse) {
    return ZoekVensterDat([&](HWND venster) {
        HWND control = ::GetDlgItem(venster, id);
        if (!control) {
            return false;
        }
        char naam[64] = {};
        ::GetClassNameA(control, naam, sizeof naam);
        // An empty klasse accepts any control with the id.
        return !*klasse || lstrcmpiA(naam, klasse) == 0;
    });
}

HWND ZoekVenster(const std::string& titel) {
    return ZoekVensterDat([&](HWND venster) { return Tekst(venster) == titel; });
}

std::string Tekst(HWND venster) {
    return CWnd::TextOf(venster);
}
std::string Tekst(HWND dialoog, int id) {
    return CWnd::TextOf(::GetDlgItem(dialoog, id));
}
bool Ingeschakeld(HWND dialoog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialoog, id));
}
bool Zichtbaar(HWND dialoog, int id) {
    // The style bit is read rather than IsWindowVisible, so a control counts as shown even while
    // its dialog is hidden.
    return (::GetWindowLongPtrA(::GetDlgItem(dialoog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}
// BM_CLICK is sent, not posted, so the button's handler and any modal loop it starts run before
// Klik returns.
void Klik(HWND dialoog, int id) {
    ::SendMessageA(::GetDlgItem(dialoog, id), BM_CLICK, 0, 0);
}

// Five passes let messages posted while earlier ones were handled be handled too.
void Verwerk() {
    for (int ronde = 0; ronde < 5; ++ronde) {
        MSG bericht;
        while (::PeekMessageA(&bericht, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&bericht);
            ::DispatchMessageA(&bericht);
        }
    }
}
