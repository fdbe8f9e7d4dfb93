#include "platform/screen/TouchTaps.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The pixel under a fraction of the window's size; a finger may be reported just outside it.
int PixelAt(float fraction, int length) {
    const int pixel = static_cast<int>(std::floor(fraction * static_cast<float>(length)));
    return std::clamp(pixel, 0, std::max(length - 1, 0));
}

}  // namespace

std::optional<Event> TouchTaps::Translate(const Finger& finger, const Rect& window) {
    const bool isDown = down_ && down_->Device == finger.Device && down_->Id == finger.Id;
    Event event;
    switch (finger.Kind) {
        case Finger::Change::Down:
            if (down_) return std::nullopt;
            down_ = Down{finger.Device, finger.Id};
            event.Kind = Event::Type::PointerDown;
            break;
        case Finger::Change::Move:
            if (!isDown) return std::nullopt;
            event.Kind = Event::Type::PointerMove;
            break;
        case Finger::Change::Up:
            if (!isDown) return std::nullopt;
            down_.reset();
            event.Kind = Event::Type::PointerUp;
            break;
        case Finger::Change::Cancel:
            if (!down_) return std::nullopt;
            down_.reset();
            event.Kind = Event::Type::PointerLeave;
            return event;
    }
    // A tap is always a click of its own: quick taps on two neighbouring entries are two
    // choices, and a finger lands a few pixels off where it landed before.
    event.DoubleClick = false;
    event.At = {window.Left + PixelAt(finger.X, window.Width),
                window.Top + PixelAt(finger.Y, window.Height)};
    return event;
}

}  // namespace ui
