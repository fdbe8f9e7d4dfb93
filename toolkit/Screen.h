#pragma once
// The screen object: the monitors, in the platform's order, with their full rectangles.
#include "gfx/Geometry.h"
#include "toolkit/Platform.h"

namespace ui {

struct TMonitor {
    Rect BoundsRect;
    int Left() const { return BoundsRect.Left; }
    int Top() const { return BoundsRect.Top; }
    int Width() const { return BoundsRect.Width; }
    int Height() const { return BoundsRect.Height; }
};

class TScreen {
public:
    explicit TScreen(Platform& platform) : platform_(platform) {}
    // Monitor `index`; an index past the list gives the first monitor.
    TMonitor Monitors(int index) const;

private:
    Platform& platform_;
};

}  // namespace ui
