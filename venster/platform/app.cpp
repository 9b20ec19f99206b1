// Start-up and the application-wide services of the layer.
#include "app.h"

// After windows.h (through app.h), which it needs.
#include <commctrl.h>

#include <vector>

#include "bestandstoegang.h"
#include "wnd.h"

namespace {

// The layer's one piece of process state, as every window program has one application.
CWinApp* currentApp = nullptr;

std::string ModuleNameWithoutExtension(HINSTANCE instance) {
    std::vector<char> path(MAX_PATH + 1, '\0');
    // The buffer holds MAX_PATH + 1 zeroed chars, but at most MAX_PATH are read, and `length`
    // counts the chars copied.
    const DWORD length = ::GetModuleFileNameA(instance, path.data(), MAX_PATH);
    std::string name(path.data(), length);
    // Everything before the position zegelaar::NaamBegin returns is dropped; then the last dot and
    // what follows it go.
    name.erase(0, zegelaar::NaamBegin(name));
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

}  // namespace

CWinApp::CWinApp(const char* appName) {
    // With a null name, m_pszAppName stays as it is, and Initialize then fills an empty one from
    // the module name.
    if (appName) {
        m_pszAppName = appName;
    }
    // Message boxes and file dialogs go through these replaceable function members; the defaults
    // call the Windows functions directly.
    m_showMessageBox = [](HWND owner, const std::string& text, const std::string& caption,
                          UINT type) {
        return ::MessageBoxA(owner, text.c_str(), caption.c_str(), type);
    };
    m_showFileDialog = [](OPENFILENAMEA& request, bool open) {
        return open ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
    };
    // The application constructed last becomes the one AfxGetApp returns.
    currentApp = this;
}

CWinApp::~CWinApp() {
    // The pointer is only cleared if this object is still the current application.
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

const MessageMap* CWinApp::Map() {
    // This empty map has no parent, so it ends every map chain.
    static const MessageMap map{nullptr, nullptr, 0};
    return &map;
}

void CWinApp::Initialize(HINSTANCE instance) {
    m_hInstance = instance;
    if (m_pszAppName.empty()) {
        m_pszAppName = ModuleNameWithoutExtension(instance);
    }
    // The progress bar and the tab sheet need their common control classes registered before any
    // dialog is created.
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                  ICC_PROGRESS_CLASS | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

void CWinApp::OnHelp() {
    std::vector<char> path(MAX_PATH + 1, '\0');
    const DWORD length = ::GetModuleFileNameA(m_hInstance, path.data(), MAX_PATH);
    std::string helpFile(path.data(), length);
    const std::size_t dot = helpFile.find_last_of('.');
    // A dot before NaamBegin's position lies in a directory name, so it is kept, and ".HLP" is
    // added after the whole path.
    if (dot != std::string::npos && dot >= zegelaar::NaamBegin(helpFile)) {
        helpFile.erase(dot);
    }
    helpFile += ".HLP";
    ::WinHelpA(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, helpFile.c_str(), HELP_FINDER, 0);
}

void CWinApp::BeginWaitCursor() {
    HCURSOR wait = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514) /* IDC_WAIT */);
    HCURSOR before = ::SetCursor(wait);
    // Calls nest. Only the first Begin saves the cursor it replaced; after two Begins, the second
    // End restores that cursor.
    if (m_waitCount++ == 0) {
        m_cursorBeforeWait = before;
    }
}

void CWinApp::EndWaitCursor() {
    // An End without a matching Begin does nothing.
    if (m_waitCount == 0) {
        return;
    }
    if (--m_waitCount == 0) {
        ::SetCursor(m_cursorBeforeWait ? m_cursorBeforeWait
                                       : ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    }
}

CWinApp* AfxGetApp() {
    return currentApp;
}

int AfxMessageBox(const std::string& text, UINT type) {
    CWinApp* app = AfxGetApp();
    // This requires a current application; the application's name becomes the caption.
    return app->m_showMessageBox(CWnd::GetSafeOwner(nullptr), text, app->m_pszAppName, type);
}

std::string AfxLoadString(UINT id) {
    char text[1024] = {};
    const HINSTANCE instance = AfxGetApp() ? AfxGetApp()->m_hInstance : nullptr;
    // A string that is missing gives length 0 and so an empty result; a longer string is cut to
    // fit the 1024-char buffer.
    const int length = ::LoadStringA(instance, id, text, static_cast<int>(sizeof text));
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

int AfxWinMain(HINSTANCE instance) {
    CWinApp* app = AfxGetApp();
    // With no application object, the exit code is 1.
    if (!app) {
        return 1;
    }
    app->Initialize(instance);
    // If InitInstance fails, the loop is skipped. GetMessageA ends the loop with 0 on WM_QUIT and
    // with -1 on error, and ExitInstance's result becomes the exit code.
    if (app->InitInstance()) {
        MSG message;
        while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    return app->ExitInstance();
}
