#pragma once
// Waiting on several descriptors at once: the display's connection, the signals' pipe, the
// control socket and its clients.
#include <optional>
#include <span>

#include "toolkit/Platform.h"

namespace ui {

// Waits until one of the descriptors can be read or `timeout` has passed (forever when absent).
// A signal ends the wait early.
void WaitReadable(std::span<const int> fds, std::optional<Duration> timeout);

}  // namespace ui
