// Making and filling the summary line of the pages.
#include "inhoudsregelveld.h"

#include <windows.h>

#include "bronnummers.h"
#include "inhoudsregel.h"

void MaakInhoudsregel(CDialog& pagina) {
    // In dialog units: on the action button's row, from the left margin up to the button.
    RECT vlak{7, 89, 7 + 250, 89 + 10};
    ::MapDialogRect(pagina.m_hWnd, &vlak);
    HWND regel = ::CreateWindowExA(
        0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL, vlak.left, vlak.top,
        vlak.right - vlak.left, vlak.bottom - vlak.top, pagina.m_hWnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_INHOUD)), nullptr, nullptr);
    ::SendMessageA(regel, WM_SETFONT, ::SendMessageA(pagina.m_hWnd, WM_GETFONT, 0, 0), FALSE);
}

void ZetInhoudsregel(CDialog& pagina, const std::string& pad) {
    pagina.SetDlgItemText(IDC_INHOUD, pad.empty() ? std::string() : zegelaar::Inhoudsregel(pad));
}
