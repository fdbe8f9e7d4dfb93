#pragma once
// Presses counted into double-clicks, as SDL counts them: a press within the double-click time
// of the one before and within a small square around it adds to its count; any other starts
// anew. The square is the desktop's usual small one, so that quick clicks on two neighbouring
// menu entries stay two clicks.
#include "gfx/Geometry.h"
#include "toolkit/Platform.h"

namespace ui {

constexpr Duration kDoubleClickTime{500};
constexpr int kDoubleClickRadius = 2;  // pixels either way

class ClickCount {
public:
    // The count of a press at `at`: 1 on its own, 2 for the second of a double-click, and so on.
    int Press(Point at, TimePoint now);

private:
    Point last_;
    TimePoint lastTime_;
    int count_ = 0;
};

}  // namespace ui
