#pragma once
// Waiting for the display ourselves. SDL's own wait, when an event arrives while it sleeps, sends
// a wake-up message to the window over a second connection to the X server. The server may take
// that message after the window is gone (the exit control destroys it on the first connection),
// and the error that it answers kills the process through Xlib's default error handler when SDL
// closes the second connection. A busy machine makes this likely: the server then reads both
// connections in one turn, the first connection first. Waiting on the display's connection here
// and only polling SDL leaves SDL no wait to be woken from, so no such message is ever sent.
#include <optional>

#include "ui/Platform.h"

struct SDL_Window;

namespace ui {

// The file descriptor of the connection to the display server that `window` lives on, or
// nothing where the video driver offers none to wait on.
std::optional<int> DisplayConnectionFd(SDL_Window* window);

// Waits until one of the descriptors can be read or `timeout` has passed (forever when absent).
// A signal ends the wait early.
void WaitReadable(std::initializer_list<int> fds, std::optional<Duration> timeout);

}  // namespace ui
