#pragma once
// What the X server tells of the changes the console must answer, as they happen: a change of
// the screen or its monitors (RandR), a top-level window mapped, moved or restacked, which may
// have put another program's window over the console, and a window manager that announces
// itself. Nothing is asked at intervals, so an idle console costs the server nothing.
//
// The news come on a connection of its own: SDL reads every event of its own connection itself,
// and this one's descriptor can be waited on beside SDL's.
#include <memory>

struct _XDisplay;

namespace ui {

struct X11News {
    bool Monitors = false;  // the screen's size, its outputs or its monitors changed
    bool Stacking = false;  // a top-level window was mapped, moved, resized or restacked
    bool Manager = false;   // a window manager announced itself, or the one there left
    bool Any() const { return Monitors || Stacking || Manager; }
};

class X11Watch {
public:
    // A second connection to the X server of `display`, listening on its root window; nothing
    // when the server takes no more connections.
    static std::unique_ptr<X11Watch> Of(_XDisplay* display);
    ~X11Watch();
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    // The descriptor to wait on; it becomes readable when news arrive.
    int Fd() const;
    // The connection, to ask the server on without touching SDL's.
    _XDisplay* Connection() const { return display_; }
    // The news that arrived since the last call, read without waiting.
    X11News Take();

private:
    X11Watch(_XDisplay* display, int randrEventBase, unsigned long managerCheck);
    _XDisplay* display_;
    int randrEventBase_;
    unsigned long managerCheck_;  // the root's property that names the window manager
};

}  // namespace ui
