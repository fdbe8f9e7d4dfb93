#pragma once
// A window on an X server, as Xlib names it. The X11 helpers take this instead of a window of
// the platform library, so that they talk to the X server alone.
struct _XDisplay;

namespace ui {

struct X11Window {
    _XDisplay* Display = nullptr;
    unsigned long Id = 0;  // Xlib's Window
};

// The descriptor of the display's connection, to wait on beside other descriptors.
int X11ConnectionFd(_XDisplay* display);

// Whether a window manager runs on the display: it announces itself on the root window. Without
// one a window lies where it is asked to.
bool X11WindowManagerRuns(_XDisplay* display);

}  // namespace ui
