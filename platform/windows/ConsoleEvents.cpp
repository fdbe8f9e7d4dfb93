#include "platform/windows/ConsoleEvents.h"

#include <windows.h>

#include <atomic>
#include <utility>

namespace ui {
namespace {

std::atomic<bool> closeAsked = false;
ConsoleEvents::Wake wakeLoop;
HANDLE ended = nullptr;  // set once the loop has ended and the console is closing down

// Windows ends the process as soon as the handler returns from the console window's closing;
// waiting here lets the loop end in order first. Windows itself gives up after five seconds.
constexpr DWORD kLongestEndingWait = 4500;

BOOL WINAPI Note(DWORD control) {
    switch (control) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
            closeAsked = true;
            wakeLoop();
            // Once the loop has ended, the main thread ends the process with its own exit
            // code; returning would let Windows end it first, with another.
            if (control == CTRL_CLOSE_EVENT &&
                WaitForSingleObject(ended, kLongestEndingWait) == WAIT_OBJECT_0)
                Sleep(INFINITE);
            return TRUE;
        default:
            // Log-off and shut-down reach the window as messages; the next handler (the
            // system's) takes what is left.
            return FALSE;
    }
}

}  // namespace

ConsoleEvents::ConsoleEvents(Wake wake) {
    wakeLoop = std::move(wake);
    if (!ended) ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (ended) ResetEvent(ended);
    SetConsoleCtrlHandler(Note, TRUE);
}

ConsoleEvents::~ConsoleEvents() {
    SetConsoleCtrlHandler(Note, FALSE);
    if (ended) SetEvent(ended);
    // The wake-up stays for a handler that may still be running on its thread.
}

std::optional<Event::Type> ConsoleEvents::Take() {
    if (closeAsked.exchange(false)) return Event::Type::CloseRequest;
    return std::nullopt;
}

}  // namespace ui
