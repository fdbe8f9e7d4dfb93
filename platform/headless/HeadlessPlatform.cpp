/*
 * Simulates a screen, pointer and clock in memory. Input calls put events in a queue, which
 * WaitEvent hands out in order; once it is empty, the clock jumps ahead by the timeout, so no real
 * time is spent waiting. What is drawn on the surface reaches the presented frame only through
 * Present, after ShowWindow has given both their size.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "locale/FormatDateTime.h"

namespace ui {

HeadlessPlatform::HeadlessPlatform(Options options) : options_(std::move(options)) {
    // Equal at first, so LocalNow begins at the configured start time.
    start_ = now_ = TimePoint{} + std::chrono::hours(24);
}

void HeadlessPlatform::MovePointer(Point at) {
    Inject({.Kind = Event::Type::PointerMove, .At = at});
}

void HeadlessPlatform::Press(Point at) {
    // Both limits are inclusive, and the distance is halved: a press 2 pixels away on either axis
    // still counts, one 3 away does not.
    bool doubleClick = lastPressTime_ && now_ - *lastPressTime_ <= kDoubleClickTime &&
                       std::abs(at.X - lastPressAt_.X) <= kDoubleClickDistance / 2 &&
                       std::abs(at.Y - lastPressAt_.Y) <= kDoubleClickDistance / 2;
    // The press after a double-click starts a new one.
    lastPressTime_ = doubleClick ? std::nullopt : std::optional(now_);
    lastPressAt_ = at;
    // Queued first, so the pointer is already there when the press arrives.
    MovePointer(at);
    Inject({.Kind = Event::Type::PointerDown, .At = at, .DoubleClick = doubleClick});
}

void HeadlessPlatform::Release(Point at) { Inject({.Kind = Event::Type::PointerUp, .At = at}); }

void HeadlessPlatform::SetLocaleFormats(const LocaleFormats& formats) {
    // Stored before the event is queued, so its handler reads the new formats.
    options_.Formats = formats;
    Inject({.Kind = Event::Type::LocaleChanged, .At = {}});
}

// The start time plus what the clock has advanced, normalised by the C library.
LocalDateTime HeadlessPlatform::LocalNow() {
    // Part seconds are dropped: 1.9 seconds advanced count as 1.
    return SecondsLater(options_.StartTime,
                        std::chrono::duration_cast<std::chrono::seconds>(now_ - start_).count());
}

std::optional<Event> HeadlessPlatform::WaitEvent(std::optional<Duration> timeout) {
    if (!queue_.empty()) {
        Event event = queue_.front();
        queue_.pop_front();
        return event;
    }
    // Without an event or a timeout the wait could never end.
    if (!timeout) throw std::logic_error("headless: waiting forever with nothing to deliver");
    now_ += *timeout;
    return std::nullopt;
}

void HeadlessPlatform::ShowWindow(const Rect& desktopArea) {
    windowArea_ = desktopArea;
    // A move without a resize keeps both bitmaps and their contents.
    if (surface_.Width() != desktopArea.Width || surface_.Height() != desktopArea.Height) {
        surface_ = Bitmap(desktopArea.Width, desktopArea.Height);
        presented_ =
            options_.KeepsPresentedFrame ? Bitmap(desktopArea.Width, desktopArea.Height) : Bitmap();
    }
}

void HeadlessPlatform::Present(std::span<const Rect> areas) {
    for (const Rect& area : areas) {
        Rect part = Intersect(area, presented_.Bounds());
        for (int y = part.Top; y < part.Bottom(); ++y)
            std::copy(surface_.Row(y) + part.Left, surface_.Row(y) + part.Right(),
                      presented_.Row(y) + part.Left);
    }
    // Recorded as passed in, unclipped, even when no pixels were copied.
    presentations_.emplace_back(areas.begin(), areas.end());
}

void HeadlessPlatform::ShowError(const std::string& title, const std::string& message) {
    errors_.push_back({title, message});
}

}  // namespace ui
