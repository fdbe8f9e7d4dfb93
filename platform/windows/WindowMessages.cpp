#include "platform/windows/WindowMessages.h"

#include <windows.h>

#include <utility>

namespace ui {
namespace {

// The window property that leads from the window to its instance.
constexpr wchar_t kInstance[] = L"opconsole.WindowMessages";

}  // namespace

WindowMessages::WindowMessages(HWND window, Wake wake) : window_(window), wake_(std::move(wake)) {
    SetPropW(window_, kInstance, this);
    previous_ = SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

WindowMessages::~WindowMessages() {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, previous_);
    RemovePropW(window_, kInstance);
}

bool WindowMessages::TakeDisplayChange() { return std::exchange(displayChanged_, false); }

std::optional<Event::Type> WindowMessages::TakeAsked() {
    if (!endAsked_ || endTaken_) return std::nullopt;
    endTaken_ = true;
    return Event::Type::CloseRequest;
}

void WindowMessages::KeepTopmost(HWND window, bool above) {
    SetWindowPos(window, above ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Runs on the loop's thread, inside SDL's pumping of messages.
LRESULT CALLBACK WindowMessages::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = static_cast<WindowMessages*>(GetPropW(window, kInstance));
    switch (message) {
        case WM_DISPLAYCHANGE:
            self->displayChanged_ = true;
            self->wake_();
            break;
        case WM_QUERYENDSESSION:
            // The console keeps nothing that could be lost: it never stands in the way.
            self->endAsked_ = true;
            self->wake_();
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) {
                self->endAsked_ = true;
                self->wake_();
            }
            return 0;
        default: break;
    }
    return CallWindowProcW(reinterpret_cast<WNDPROC>(self->previous_), window, message, wParam,
                           lParam);
}

}  // namespace ui
