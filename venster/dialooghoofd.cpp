// Setting up the main window and its system menu, and drawing it when minimised.
#include "dialooghoofd.h"

#include <iterator>
#include <string>

#include "bronnummers.h"
#include "dialoogover.h"
#include "platform/app.h"

// The icon comes from the current application's module, so an application object must exist before
// this dialog is constructed.
CDialoogHoofd::CDialoogHoofd(CWnd* ouder)
    : CDialog(IDD_HOOFD, ouder),
      pictogram(::LoadIconA(AfxGetApp()->m_hInstance, MAKEINTRESOURCEA(IDI_PROGRAMMA))) {}

const MessageMap* CDialoogHoofd::Map() {
    static const MessageMapEntry entries[] = {
        MapMessage(WM_SYSCOMMAND, &CDialoogHoofd::OnSysCommand),
        MapMessage(WM_PAINT, &CDialoogHoofd::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CDialoogHoofd::OnQueryDragIcon),
    };
    // The map chains to CDialog's map, so any message not listed here falls through to the base
    // dialog's handling.
    static const MessageMap map{CDialog::Map(), entries, std::size(entries)};
    return &map;
}

BOOL CDialoogHoofd::OnInitDialog() {
    CDialog::OnInitDialog();

    // With FALSE this returns the window's own copy of the system menu, which may be changed.
    if (HMENU systeemmenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        const std::string over = AfxLoadString(IDS_OVER_ZEGELAAR);
        // If the string resource is missing or empty, neither the separator nor the about item is
        // added.
        if (!over.empty()) {
            ::AppendMenuA(systeemmenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuA(systeemmenu, MF_STRING, IDM_OVER, over.c_str());
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(pictogram));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(pictogram));

    // Both pages are added before Create, so the sheet is built with both tabs in place.
    tabbladen.AddPage(&paginaInpakken);
    tabbladen.AddPage(&paginaUitpakken);
    tabbladen.Create(this, WS_CHILD | WS_VISIBLE, 0);
    if (HWND blad = tabbladen.m_hWnd) {
        // Lets Tab and the mnemonics of the main window reach the controls on the pages.
        ::SetWindowLongPtrA(blad, GWL_EXSTYLE,
                            ::GetWindowLongPtrA(blad, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        ::SetWindowLongPtrA(blad, GWL_STYLE, ::GetWindowLongPtrA(blad, GWL_STYLE) | WS_TABSTOP);
        // Keys for the main window pass through the sheet's TranslateKey first, so it can handle
        // Tab and Ctrl+Tab between pages.
        toetsfilter.Install(m_hWnd,
                            [this](MSG& bericht) { return tabbladen.TranslateKey(bericht); });
        // The user starts on the first page's first control, so a first Enter never closes.
        HWND pagina = reinterpret_cast<HWND>(::SendMessageA(blad, PSM_INDEXTOHWND, 0, 0));
        if (HWND eerste = pagina ? ::GetNextDlgTabItem(pagina, nullptr, FALSE) : nullptr) {
            // With TRUE in lParam, the wParam is taken as the control's handle. Returning FALSE
            // then stops the dialog manager from moving focus to its own first control.
            SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(eerste), TRUE);
            return FALSE;
        }
    }
    return TRUE;
}

void CDialoogHoofd::OnSysCommand(UINT opdracht, LPARAM) {
    // The system uses the low four bits of the command, so they are masked off before the
    // comparison; IDM_OVER (0x0010) has those bits clear.
    if ((opdracht & 0xFFF0) == IDM_OVER) {
        CDialoogOver over;
        over.DoModal();
    } else {
        // Every other system command, such as move or close, goes to the default processing.
        Default();
    }
}

void CDialoogHoofd::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    PAINTSTRUCT verf;
    HDC dc = ::BeginPaint(m_hWnd, &verf);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int breedte = ::GetSystemMetrics(SM_CXICON);
    const int hoogte = ::GetSystemMetrics(SM_CYICON);
    RECT vlak;
    ::GetClientRect(m_hWnd, &vlak);
    // This centres the icon in the client area. For example, a 36-wide area and a 32-wide icon
    // give (36 - 32 + 1) / 2 = 2.
    const int x = (vlak.right - vlak.left - breedte + 1) / 2;
    const int y = (vlak.bottom - vlak.top - hoogte + 1) / 2;
    ::DrawIcon(dc, x, y, pictogram);
    ::EndPaint(m_hWnd, &verf);
}

// The minimised window is dragged with the program icon; icon and cursor handles are
// interchangeable here.
HCURSOR CDialoogHoofd::OnQueryDragIcon() {
    return static_cast<HCURSOR>(pictogram);
}
