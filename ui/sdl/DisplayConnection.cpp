/*
 * Finds the descriptor on which the X server's messages arrive, and sleeps until one of several
 * descriptors has data.
 */
#include "ui/sdl/DisplayConnection.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

std::optional<int> DisplayConnectionFd(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
    return std::nullopt;
}

void WaitReadable(std::initializer_list<int> fds, std::optional<Duration> timeout) {
    std::vector<pollfd> watched;
    for (int fd : fds) watched.push_back({.fd = fd, .events = POLLIN, .revents = 0});
    // For poll, -1 means no limit; a negative timeout becomes 0 and returns at once.
    int milliseconds = -1;
    if (timeout)
        milliseconds = static_cast<int>(std::clamp<Duration::rep>(timeout->count(), 0, INT_MAX));
    poll(watched.data(), watched.size(), milliseconds);
}

}  // namespace ui
