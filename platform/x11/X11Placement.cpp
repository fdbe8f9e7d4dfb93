#include "platform/x11/X11Placement.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <span>

namespace ui {
namespace {

// Whether the window's _NET_WM_STATE, which the window manager keeps, holds the full-screen
// state.
bool InFullScreenState(Display* display, Window window) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &left, &data) != Success ||
        !data)
        return false;
    bool found = false;
    if (format == 32)
        for (const Atom atom : std::span(reinterpret_cast<const Atom*>(data), count))
            found |= atom == fullScreen;
    XFree(data);
    return found;
}

}  // namespace

std::optional<Rect> X11FullScreenBounds(X11Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(window.Display, window.Id, &attributes) ||
        attributes.map_state != IsViewable || !InFullScreenState(window.Display, window.Id))
        return std::nullopt;
    int left = 0, top = 0;
    Window child = None;
    XTranslateCoordinates(window.Display, window.Id, attributes.root, 0, 0, &left, &top, &child);
    return Rect{left, top, attributes.width, attributes.height};
}

// Withdrawn as the window manager expects it to be (ICCCM), and taken back from a frame that a
// reparenting manager put it in, so that it lies on the root window itself.
void X11PlaceUnmanaged(X11Window window, const Rect& area) {
    XWithdrawWindow(window.Display, window.Id, DefaultScreen(window.Display));
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(window.Display, window.Id, &root, &parent, &children, &count)) {
        if (children) XFree(children);
        if (parent != root) XReparentWindow(window.Display, window.Id, root, area.Left, area.Top);
    }
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(window.Display, window.Id, CWOverrideRedirect, &attributes);
    XMoveResizeWindow(window.Display, window.Id, area.Left, area.Top,
                      static_cast<unsigned>(area.Width), static_cast<unsigned>(area.Height));
    XMapRaised(window.Display, window.Id);
    XFlush(window.Display);
}

}  // namespace ui
