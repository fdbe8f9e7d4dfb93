#include "platform/posix/WaitReadable.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

std::vector<bool> WaitReadable(std::span<const int> fds, std::optional<Duration> timeout) {
    std::vector<pollfd> watched;
    for (int fd : fds) watched.push_back({.fd = fd, .events = POLLIN, .revents = 0});
    int milliseconds = -1;
    if (timeout)
        milliseconds = static_cast<int>(std::clamp<Duration::rep>(timeout->count(), 0, INT_MAX));
    const bool failed = poll(watched.data(), watched.size(), milliseconds) < 0;
    std::vector<bool> readable;
    // A hang-up or an error is read too: the reader learns of it from the read.
    for (const pollfd& one : watched) readable.push_back(failed ? one.fd >= 0 : one.revents != 0);
    return readable;
}

}  // namespace ui
