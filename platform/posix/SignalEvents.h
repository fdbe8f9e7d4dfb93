#pragma once
// Signals as events of the loop. A handler may do almost nothing safely, so each one only notes
// its signal and writes a byte into a pipe; the loop waits on that pipe beside the display and
// turns what was noted into events on its own thread.
#include <optional>

#include "toolkit/Platform.h"

namespace ui {

class SignalEvents {
public:
    // Takes over the signals for the whole process; one instance at a time.
    SignalEvents();
    ~SignalEvents();
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

    // Readable while a noted signal waits to be taken.
    int WakeFd() const;
    // The event that the signals noted since the last call ask for: a close request before a
    // reload, since a console asked to end need not show anything anew. The pipe is emptied when
    // `pipeReadable`, as the wait found it.
    std::optional<Event::Type> Take(bool pipeReadable);
};

}  // namespace ui
