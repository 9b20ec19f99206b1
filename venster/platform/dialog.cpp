// The window procedure of dialogs and pages, and the default behaviour of dialogs.
#include "dialog.h"

#include <exception>
#include <iterator>

#include "app.h"

// Only the handle is filled in, whichever the direction, since m_bSaveAndValidate is not read; the
// control object then works on the dialog's own child window.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    control.m_hWnd = exchange->m_pDlgWnd->GetDlgItem(id);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_nIDTemplate(templateId) {}

// DWLP_USER is cleared first, so the messages that DestroyWindow sends find no object in
// WindowProc and stay away from a dialog that is being destroyed.
CDialog::~CDialog() {
    if (m_hWnd) {
        ::SetWindowLongPtrA(m_hWnd, DWLP_USER, 0);
        ::DestroyWindow(m_hWnd);
    }
}

// IDOK and IDCANCEL commands reach OnOK and OnCancel; the null first field leaves this map without
// a base.
const MessageMap* CDialog::Map() {
    static const MessageMapEntry entries[] = {
        MapCommand(0, IDOK, &CDialog::OnOK),
        MapCommand(0, IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map{nullptr, entries, std::size(entries)};
    return &map;
}

// A dialog that is itself the main window gets no borrowed owner; any other dialog without a
// parent is owned through GetSafeOwner.
INT_PTR CDialog::DoModal() {
    CWinApp* app = AfxGetApp();
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner && app->m_pMainWnd != this) {
        owner = GetSafeOwner(nullptr);
    }
    // Set before the loop starts, so an EndDialog during the loop ends it instead of destroying
    // the window.
    m_modal = true;
    const INT_PTR result = ::DialogBoxParamA(app->m_hInstance, MAKEINTRESOURCEA(m_nIDTemplate),
                                             owner, DialogProc, reinterpret_cast<LPARAM>(this));
    m_modal = false;
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    CWinApp* app = AfxGetApp();
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    HWND owner = parent ? parent->m_hWnd : (app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr);
    m_modal = false;
    // The object is bound on WM_INITDIALOG, which arrives before CreateDialogParamA returns.
    HWND window = ::CreateDialogParamA(app->m_hInstance, MAKEINTRESOURCEA(templateId), owner,
                                       DialogProc, reinterpret_cast<LPARAM>(this));
    return window != nullptr;
}

// Fills the controls from the object; TRUE lets the system give focus to the first control.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// Always TRUE, whatever the exchange did.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::OnOK() {
    // The controls are read before the dialog ends, so the values are in the object when DoModal
    // returns IDOK.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Modal dialogs pass `result` on as DoModal's value; modeless ones are destroyed and the result is
// dropped.
void CDialog::EndDialog(int result) {
    if (m_modal) {
        ::EndDialog(m_hWnd, result);
    } else {
        DestroyWindow();
    }
}

void CDialog::Bind(HWND window) {
    m_hWnd = window;
    ::SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

// A top-level dialog whose template leaves its place open appears centred over its owner,
// or over the screen's work area when it has none.
void CDialog::CenterOnOwner() {
    // Pages and other child dialogs keep the place their parent gives them.
    if (::GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD) {
        return;
    }
    RECT area{};
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT own{};
    ::GetWindowRect(m_hWnd, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // With a work area 1000 wide and a dialog 400 wide, x = 0 + (1000 - 400) / 2 = 300.
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Centring comes before OnInitDialog, so the handler sees the final position.
    if (message == WM_INITDIALOG) {
        CenterOnOwner();
        return OnInitDialog();
    }
    if (message == WM_NCDESTROY) {
        // Clears the handle, so the object may get a window again.
        m_hWnd = nullptr;
        return FALSE;
    }
    if (message == WM_SETCURSOR && AfxGetApp() && AfxGetApp()->IsWaitCursorShown()) {
        ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514) /* IDC_WAIT */));
        ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    // Reset for each message; a handler that calls Default() makes the message go on to the
    // system's default handling.
    m_defaultRequested = false;
    INT_PTR result = 0;
    bool handled = Dispatch(message, wParam, lParam, result);
    // Commands the dialog does not handle go to the application's map, for example ID_HELP to
    // OnHelp.
    if (!handled && message == WM_COMMAND && AfxGetApp()) {
        handled = AfxGetApp()->Dispatch(message, wParam, lParam, result);
    }
    if (!handled || m_defaultRequested) {
        return FALSE;
    }
    // This message's answer is the return value itself and is not passed through DWLP_MSGRESULT.
    if (message == WM_QUERYDRAGICON) {
        return result;
    }
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, 0);
    // A handled message reports zero as its result.
    return TRUE;
}

namespace {

constexpr const char* meldingOnverwachteFout =
    "Er is een onverwachte fout opgetreden. De laatste handeling is niet afgemaakt.\n\n"
    "U kunt verder werken; controleer wel het resultaat van wat u het laatst deed.";

// One box at a time: a handler that fails again while the box is open adds no second one.
void MeldOnverwachteFout() {
    // While the box is open its loop dispatches messages, and a handler that fails again then
    // finds the flag set.
    static bool getoond = false;
    if (getoond) {
        return;
    }
    getoond = true;
    AfxMessageBox(meldingOnverwachteFout, MB_OK | MB_ICONERROR);
    getoond = false;
}

}  // namespace

INT_PTR CDialog::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            CDialog* created) {
    if (created) {
        created->Bind(window);
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog) {
        return FALSE;
    }
    // The slot is cleared before the last message is handled, so nothing after it reaches the
    // object.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, DWLP_USER, 0);
    }
    // An exception cannot unwind through the system's frames; the message then counts as
    // unhandled, what went wrong goes to the debugger's output, and the user is told, so that
    // a handler that failed never looks like one that did its work.
    try {
        return dialog->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& fault) {
        ::OutputDebugStringA(fault.what());
    } catch (...) {
        ::OutputDebugStringA("exception in a window procedure");
    }
    // Reached only after a caught exception.
    MeldOnverwachteFout();
    return FALSE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // For WM_INITDIALOG, lParam is the object that DoModal or Create passed as the creation
    // parameter.
    return WindowProc(window, message, wParam, lParam,
                      message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : nullptr);
}
