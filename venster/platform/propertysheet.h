// Tabbed pages: a property sheet created as a modeless child window, and its pages, which are
// dialogs from templates served by the dialogs' window procedure.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <vector>

#include "dialog.h"

class CPropertyPage : public CDialog {
  public:
    // The tab's label is the template's caption.
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}
    ~CPropertyPage() override;

    // The description the sheet creates the page from; its lParam carries the object.
    PROPSHEETPAGEA Description();

  private:
    // The system's entry for pages, whose creation parameter is the page's description.
    static INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

class CPropertySheet : public CWnd {
  public:
    void AddPage(CPropertyPage* page) { m_pages.push_back(page); }

    // Creates the sheet as a child of `parent`, with `style` (which has WS_CHILD) and
    // `exStyle`. The OK, Cancel, Apply and Help buttons are hidden and their strip cut off,
    // so the sheet shows only the tab strip and the pages.
    BOOL Create(CWnd* parent, DWORD style, DWORD exStyle = 0);

    // The window of the tab strip.
    HWND GetTabControl() const;

    // The keys of a sheet inside another dialog, which that dialog's manager does not know;
    // for its message filter. Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the page;
    // Enter in a page presses the focused push button, or else the page's default button when
    // it is enabled. True when the key was the sheet's.
    bool TranslateKey(const MSG& message);

  private:
    static int CALLBACK SheetCallback(HWND window, UINT message, LPARAM lParam);
    void DropButtonStrip();

    std::vector<CPropertyPage*> m_pages;
};
