// A window's first look at the messages of the system's dialog loops: the modal loop of
// DialogBox hands each message to the thread's message filter before the dialog manager.
#pragma once

#include <windows.h>

#include <functional>

class CMessageFilter {
  public:
    // Returns true when it has handled the message, which then goes no further.
    using Handler = std::function<bool(MSG& message)>;

    CMessageFilter() = default;
    ~CMessageFilter();
    CMessageFilter(const CMessageFilter&) = delete;
    CMessageFilter& operator=(const CMessageFilter&) = delete;

    // From now on the dialog loops' messages to `window` and its descendants go to `handler`
    // first, until Remove or the end of the object.
    void Install(HWND window, Handler handler);
    void Remove();

  private:
    static LRESULT CALLBACK FilterProc(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_ = nullptr;
    HWND window_ = nullptr;
    Handler handler_;
};
