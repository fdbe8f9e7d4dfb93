#pragma once
// A console's requests as events of the loop: Ctrl+C and Ctrl+Break in the console the console
// was started from, and that console window being closed, end the console in order, as SIGINT
// and SIGTERM do on Linux. Windows calls the handler on a thread of its own; it only notes the
// request and wakes the loop, which turns it into a close request on its own thread.
#include <functional>
#include <optional>

#include "toolkit/Platform.h"

namespace ui {

class ConsoleEvents {
public:
    // Wakes the loop from the handler's thread.
    using Wake = std::function<void()>;

    // Takes over the console's control events for the whole process; one instance at a time.
    explicit ConsoleEvents(Wake wake);
    // Lets a handler that waits for the end (the console window closing) return.
    ~ConsoleEvents();
    ConsoleEvents(const ConsoleEvents&) = delete;
    ConsoleEvents& operator=(const ConsoleEvents&) = delete;

    // The close request noted since the last call, if any.
    std::optional<Event::Type> Take();
};

}  // namespace ui
