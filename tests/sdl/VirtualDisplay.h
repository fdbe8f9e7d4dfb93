#pragma once
// A private Xvfb server for one test: started on a free display number, made the DISPLAY of this
// process, read back pixel by pixel, and ended with the test.
#include <sys/types.h>

#include <string>

#include "gfx/Bitmap.h"

struct _XDisplay;

class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The whole screen as it is shown now.
    ui::Bitmap Screenshot() const;
    // Covers the rectangle with a white window of another client, then takes it away again.
    void CoverAndUncover(const ui::Rect& area) const;
    struct ClosedWindow {
        bool Came = false;      // a window with the title appeared within 20 s
        bool HasOwner = false;  // it was a dialog of another window
    };
    // Waits for a top-level window titled `title` and asks it to close, as a window manager's
    // close button does.
    ClosedWindow CloseWindowTitled(const std::string& title) const;
    // Runs xdotool with the arguments against this display; false when it fails or takes over 20 s.
    bool Xdotool(const std::string& arguments) const;
    // Runs xrandr with the arguments against this display; the server's one output is "screen".
    bool Xrandr(const std::string& arguments) const;

private:
    std::string name_;
    pid_t server_ = -1;
    _XDisplay* connection_ = nullptr;
};
