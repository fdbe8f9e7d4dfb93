#include "platform/x11/X11Watch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace ui {
namespace {

// Every change of a top-level window (the root's children: windows, or a manager's frames around
// them), and of the root window itself, whose size follows the screen's and which the server
// also names when the list of monitors changes; and of its properties, where a window manager
// announces itself.
constexpr long kRootEvents = SubstructureNotifyMask | StructureNotifyMask | PropertyChangeMask;
constexpr int kRandrEvents =
    RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask;

// What one event on the root says. Only a window mapped, moved, resized or restacked can come
// over the console; one unmapped, destroyed or just created (windows are created unmapped)
// cannot.
X11News NewsOf(const XEvent& event, int randrEventBase, Window root, Atom managerCheck) {
    if (randrEventBase >= 0 && (event.type == randrEventBase + RRScreenChangeNotify ||
                                event.type == randrEventBase + RRNotify))
        return {.Monitors = true};
    switch (event.type) {
        case ConfigureNotify:
            if (event.xconfigure.window == root) return {.Monitors = true};
            return {.Stacking = true};
        case MapNotify:
        case CirculateNotify:
        case ReparentNotify: return {.Stacking = true};
        case PropertyNotify: return {.Manager = event.xproperty.atom == managerCheck};
        default: return {};
    }
}

}  // namespace

std::unique_ptr<X11Watch> X11Watch::Of(Display* display) {
    Display* own = XOpenDisplay(DisplayString(display));
    if (!own) return nullptr;
    const Window root = DefaultRootWindow(own);
    XSelectInput(own, root, kRootEvents);
    int randrEventBase = -1, randrErrorBase = 0;
    if (XRRQueryExtension(own, &randrEventBase, &randrErrorBase))
        XRRSelectInput(own, root, kRandrEvents);
    else
        randrEventBase = -1;
    // Made if it is not there yet, so that a manager that starts later is seen.
    const Atom managerCheck = XInternAtom(own, "_NET_SUPPORTING_WM_CHECK", False);
    XFlush(own);
    return std::unique_ptr<X11Watch>(new X11Watch(own, randrEventBase, managerCheck));
}

X11Watch::X11Watch(Display* display, int randrEventBase, unsigned long managerCheck)
    : display_(display), randrEventBase_(randrEventBase), managerCheck_(managerCheck) {}

X11Watch::~X11Watch() { XCloseDisplay(display_); }

int X11Watch::Fd() const { return ConnectionNumber(display_); }

X11News X11Watch::Take() {
    X11News news;
    const Window root = DefaultRootWindow(display_);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Keeps Xlib's idea of the screen's size current for this connection.
        XRRUpdateConfiguration(&event);
        const X11News one = NewsOf(event, randrEventBase_, root, managerCheck_);
        news.Monitors |= one.Monitors;
        news.Stacking |= one.Stacking;
        news.Manager |= one.Manager;
    }
    return news;
}

}  // namespace ui
