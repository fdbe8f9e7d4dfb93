/*
 * Hides the pointer once it has rested for the delay; Due() gives the time from which HideIfDue()
 * acts.
 */
#include "platform/screen/CursorHider.h"

#include <utility>

namespace ui {

CursorHider::CursorHider(Duration delay, TimePoint now, Show show)
    : delay_(delay), lastMoved_(now), show_(std::move(show)) {
    // A zero delay hides the pointer at once, and Moved() then never shows it.
    HideIfDue(now);
}

std::optional<TimePoint> CursorHider::Due() const {
    if (hidden_) return std::nullopt;
    return lastMoved_ + delay_;
}

void CursorHider::Moved(TimePoint now) {
    lastMoved_ = now;
    if (hidden_ && delay_ > Duration::zero()) {
        show_(true);
        hidden_ = false;
    }
}

void CursorHider::HideIfDue(TimePoint now) {
    if (hidden_ || now < lastMoved_ + delay_) return;
    show_(false);
    hidden_ = true;
}

}  // namespace ui
