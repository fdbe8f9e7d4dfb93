#pragma once
// The error box of every screen platform: SDL's message box, which SDL shows without a video
// driver of its own running (a Win32 box, an X11 window, or on Wayland the desktop's dialog
// tool), else one line on stderr.
#include <string>

struct SDL_Window;

namespace ui {

// Shows an error icon, `title` and `message` (8-bit texts in the system's code page) over
// `parent`, if any, and returns when dismissed; writes the message as one line on stderr
// instead when `onStderr` or when no box can be shown.
void ShowErrorBox(const std::string& title, const std::string& message, SDL_Window* parent,
                  bool onStderr);

// An 8-bit text in the system's code page as UTF-8, which SDL and Wayland take.
std::string Utf8Text(const std::string& text);

}  // namespace ui
