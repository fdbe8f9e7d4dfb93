#pragma once
// Waiting on several descriptors at once: the display's connection, the signals' pipe, the
// control socket and its clients.
#include <optional>
#include <span>
#include <vector>

#include "toolkit/Platform.h"

namespace ui {

// Waits until one of the descriptors can be read or `timeout` has passed (forever when absent).
// A signal ends the wait early. Which of them may be read now, in their order: every one where
// the wait itself failed, as nothing can then be told apart.
std::vector<bool> WaitReadable(std::span<const int> fds, std::optional<Duration> timeout);

}  // namespace ui
