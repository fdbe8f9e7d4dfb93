/*
 * Switches SDL's cursor off once the delay has passed without movement, calling SDL only when the
 * state changes.
 */
#include "platform/sdl/CursorHider.h"

#include <SDL.h>

namespace ui {

CursorHider::CursorHider(Duration delay, TimePoint now) : delay_(delay), lastMoved_(now) {
    // A zero delay hides at once, and Moved() then never shows it again.
    HideIfDue(now);
}

std::optional<TimePoint> CursorHider::Due() const {
    if (hidden_) return std::nullopt;
    return lastMoved_ + delay_;
}

void CursorHider::Moved(TimePoint now) {
    lastMoved_ = now;
    if (hidden_ && delay_ > Duration::zero()) {
        SDL_ShowCursor(SDL_ENABLE);
        hidden_ = false;
    }
}

void CursorHider::HideIfDue(TimePoint now) {
    if (hidden_ || now < lastMoved_ + delay_) return;
    SDL_ShowCursor(SDL_DISABLE);
    hidden_ = true;
}

}  // namespace ui
