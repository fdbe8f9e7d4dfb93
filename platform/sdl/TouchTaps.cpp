#include "platform/sdl/TouchTaps.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The pixel under a fraction of the window's size; SDL may report a finger just outside it.
int PixelAt(float fraction, int length) {
    const int pixel = static_cast<int>(std::floor(fraction * static_cast<float>(length)));
    return std::clamp(pixel, 0, std::max(length - 1, 0));
}

}  // namespace

std::optional<Event> TouchTaps::Translate(const SDL_TouchFingerEvent& finger, const Rect& window) {
    const bool isDown = down_ && down_->Touch == finger.touchId && down_->Id == finger.fingerId;
    Event event;
    switch (finger.type) {
        case SDL_FINGERDOWN:
            if (down_) return std::nullopt;
            down_ = Finger{finger.touchId, finger.fingerId};
            event.Kind = Event::Type::PointerDown;
            break;
        case SDL_FINGERMOTION:
            if (!isDown) return std::nullopt;
            event.Kind = Event::Type::PointerMove;
            break;
        case SDL_FINGERUP:
            if (!isDown) return std::nullopt;
            down_.reset();
            event.Kind = Event::Type::PointerUp;
            break;
        default: return std::nullopt;
    }
    // A tap is always a click of its own: quick taps on two neighbouring entries are two
    // choices, and a finger lands a few pixels off where it landed before.
    event.DoubleClick = false;
    event.At = {window.Left + PixelAt(finger.x, window.Width),
                window.Top + PixelAt(finger.y, window.Height)};
    return event;
}

}  // namespace ui
