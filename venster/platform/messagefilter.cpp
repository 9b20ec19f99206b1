// The message filter hook and the way from a message to the filter of its window.
#include "messagefilter.h"

namespace {

// The window property that leads from a top-level window to its filter; a hook has no data of
// its own, and each message finds its filter through its window.
constexpr const char* filterProperty = "CMessageFilter";

}  // namespace

CMessageFilter::~CMessageFilter() {
    Remove();
}

void CMessageFilter::Install(HWND window, Handler handler) {
    Remove();
    window_ = window;
    handler_ = std::move(handler);
    ::SetPropA(window_, filterProperty, this);
    hook_ = ::SetWindowsHookExA(WH_MSGFILTER, FilterProc, nullptr, ::GetCurrentThreadId());
}

void CMessageFilter::Remove() {
    if (hook_) {
        ::UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
    }
    if (window_ && ::IsWindow(window_)) {
        ::RemovePropA(window_, filterProperty);
    }
    window_ = nullptr;
    handler_ = nullptr;
}

LRESULT CALLBACK CMessageFilter::FilterProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        HWND top = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        auto* filter =
            top ? static_cast<CMessageFilter*>(::GetPropA(top, filterProperty)) : nullptr;
        if (filter && filter->handler_ && filter->handler_(message)) {
            return TRUE;
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
