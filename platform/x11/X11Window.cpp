/*
 * Answers two questions about a display connection: which descriptor to wait on, and whether a
 * window manager has announced itself.
 */
#include "platform/x11/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ui {

int X11ConnectionFd(Display* display) { return ConnectionNumber(display); }

bool X11WindowManagerRuns(Display* display) {
    // True looks the atom up without making it; None means that no client has ever named it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    // Success also comes back for an absent property, so the type and count decide.
    const bool announced =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &value) == Success &&
        type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return announced;
}

}  // namespace ui
