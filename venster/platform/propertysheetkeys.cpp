// The keyboard of a child property sheet: turning pages, and Enter for the page's buttons.
#include "propertysheet.h"

namespace {

bool IsDown(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

// The page that holds `window`: the child of the sheet on its way up; the sheet for itself.
HWND PageOf(HWND sheet, HWND window) {
    while (window && window != sheet && ::GetParent(window) != sheet) {
        window = ::GetParent(window);
    }
    return window;
}

// Presses button `button` of `page` as the dialog manager does: a command to the page.
void Press(HWND page, HWND button) {
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
}

}  // namespace

bool CPropertySheet::TranslateKey(const MSG& message) {
    if (!m_hWnd || message.message != WM_KEYDOWN ||
        (message.hwnd != m_hWnd && !::IsChild(m_hWnd, message.hwnd))) {
        return false;
    }
    const WPARAM key = message.wParam;
    if (IsDown(VK_CONTROL) && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
        // The sheet turns the page itself, asking the page it leaves first.
        MSG copy = message;
        ::SendMessageA(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&copy));
        return true;
    }
    if (key != VK_RETURN || IsDown(VK_CONTROL) || IsDown(VK_MENU)) {
        return false;
    }
    HWND page = PageOf(m_hWnd, message.hwnd);
    if (page == message.hwnd) {
        // The tab strip, or the sheet itself: Enter is for the page on show.
        page = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    } else if (::SendMessageA(message.hwnd, WM_GETDLGCODE, 0, 0) &
               (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        Press(page, message.hwnd);
        return true;
    }
    if (!page) {
        return false;
    }
    const LRESULT defaultId = ::SendMessageA(page, DM_GETDEFID, 0, 0);
    HWND button =
        HIWORD(defaultId) == DC_HASDEFID ? ::GetDlgItem(page, LOWORD(defaultId)) : nullptr;
    if (button && ::IsWindowEnabled(button) && ::IsWindowVisible(button)) {
        Press(page, button);
    }
    // A page without a usable default button keeps Enter from closing the main window.
    return true;
}
