#pragma once
// The messages of the console's window that SDL does not pass on: Windows sends them straight to
// the window procedure, past the message queue that SDL's hook sees. The window procedure is
// wrapped, answers what it must at once, and notes the rest for the loop:
// - WM_DISPLAYCHANGE: a monitor came, went or changed its mode;
// - WM_QUERYENDSESSION and WM_ENDSESSION: the user logs off or the machine shuts down, which
//   ends the console in order, as a close of its window does.
#include <functional>
#include <optional>

#include "toolkit/Platform.h"

struct HWND__;

namespace ui {

class WindowMessages {
public:
    // Wakes the loop once something was noted.
    using Wake = std::function<void()>;

    // Wraps the procedure of `window`, for as long as the instance lives.
    WindowMessages(HWND__* window, Wake wake);
    ~WindowMessages();
    WindowMessages(const WindowMessages&) = delete;
    WindowMessages& operator=(const WindowMessages&) = delete;

    // Whether the monitors changed since the last call.
    bool TakeDisplayChange();
    // The close request that the session's end asks for, once.
    std::optional<Event::Type> TakeAsked();

    // Keeps the window above every window that is not always on top, or lets it be stacked as
    // any other; the window is neither moved nor activated.
    static void KeepTopmost(HWND__* window, bool above);

private:
    static long long __stdcall Procedure(HWND__* window, unsigned message,
                                         unsigned long long wParam, long long lParam);
    HWND__* window_;
    Wake wake_;
    long long previous_;  // the procedure that SDL gave the window
    bool displayChanged_ = false;
    bool endAsked_ = false;
    bool endTaken_ = false;
};

}  // namespace ui
