#include "platform/x11/X11Stacking.h"

#include <X11/Xlib.h>

namespace ui {
namespace {

// The child of the root that holds `window`: the window itself, or a manager's frame around it.
Window TopLevel(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

// Another client's window may be gone by the time it is asked about. Xlib's default answer to
// that error ends the process; while the stack is looked at, such errors only make the asking
// call fail.
class ToleratedErrors {
public:
    explicit ToleratedErrors(Display* display)
        : display_(display), previous_(XSetErrorHandler(Ignore)) {}
    ~ToleratedErrors() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ToleratedErrors(const ToleratedErrors&) = delete;
    ToleratedErrors& operator=(const ToleratedErrors&) = delete;

private:
    static int Ignore(Display*, XErrorEvent*) { return 0; }
    Display* display_;
    XErrorHandler previous_;
};

bool Overlap(const XWindowAttributes& a, const XWindowAttributes& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

bool X11WindowCovered(X11Window window) {
    Display* display = window.Display;
    ToleratedErrors tolerated(display);
    const Window own = TopLevel(display, window.Id);
    XWindowAttributes ownAttributes;
    if (!XGetWindowAttributes(display, own, &ownAttributes)) return false;

    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // The children come from the bottom of the stack to its top.
    bool above = false, covered = false;
    for (unsigned index = 0; index < count && !covered; ++index) {
        if (children[index] == own) {
            above = true;
            continue;
        }
        XWindowAttributes attributes;
        covered = above && XGetWindowAttributes(display, children[index], &attributes) &&
                  attributes.map_state == IsViewable && attributes.c_class == InputOutput &&
                  Overlap(attributes, ownAttributes);
    }
    if (children) XFree(children);
    return covered;
}

}  // namespace ui
