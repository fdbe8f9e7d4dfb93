#include "platform/posix/WaitReadable.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

void WaitReadable(std::span<const int> fds, std::optional<Duration> timeout) {
    std::vector<pollfd> watched;
    for (int fd : fds) watched.push_back({.fd = fd, .events = POLLIN, .revents = 0});
    int milliseconds = -1;
    if (timeout)
        milliseconds = static_cast<int>(std::clamp<Duration::rep>(timeout->count(), 0, INT_MAX));
    poll(watched.data(), watched.size(), milliseconds);
}

}  // namespace ui
