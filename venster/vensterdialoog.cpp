// Each operation of the engines' dialogue as the Windows program shows it.
#include "vensterdialoog.h"

#include "platform/app.h"
#include "platform/wnd.h"

// Shown by AfxMessageBox, with the application's name as caption.
void Vensterdialoog::ToonMelding(const std::string& tekst) {
    AfxMessageBox(tekst, MB_OK | MB_ICONEXCLAMATION);
}

bool Vensterdialoog::VraagJaNee(const std::string& tekst) {
    // True only when the answer is IDYES.
    return AfxMessageBox(tekst, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Vensterdialoog::ToonFout(const std::string& tekst, const std::string& titel) {
    CWinApp* app = AfxGetApp();
    HWND hoofdvenster = app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    // Calls m_showMessageBox directly so the box gets its own caption; a test's replacement
    // answers it too.
    app->m_showMessageBox(hoofdvenster, tekst, titel, MB_OK | MB_ICONERROR);
}

void Vensterdialoog::BeginWachtcursor() {
    // Nests, so each call needs one EindigWachtcursor.
    AfxGetApp()->BeginWaitCursor();
}

void Vensterdialoog::EindigWachtcursor() {
    AfxGetApp()->EndWaitCursor();
}
