/*
 * Counts quick, close presses, each measured against the one before.
 */
#include "platform/screen/ClickCount.h"

#include <cstdlib>

namespace ui {

int ClickCount::Press(Point at, TimePoint now) {
    const bool near = std::abs(at.X - last_.X) <= kDoubleClickRadius &&
                      std::abs(at.Y - last_.Y) <= kDoubleClickRadius;
    // Exactly 2 pixels away still counts; 3 restarts at 1.
    if (count_ == 0 || !near || now - lastTime_ > kDoubleClickTime) count_ = 0;
    last_ = at;
    lastTime_ = now;
    return ++count_;
}

}  // namespace ui
