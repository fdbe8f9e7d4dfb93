/*
 * Keeps a timer's next due time and registers the timer with its owner for as long as it lives, so
 * the owner must outlive it.
 */
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace ui {

TTimer::TTimer(TApplication& owner, std::string name) : owner_(owner), name_(std::move(name)) {
    owner_.InsertTimer(this);
    Restart();
}

TTimer::~TTimer() { owner_.RemoveTimer(this); }

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::Restart() { due_ = owner_.Now() + Duration(interval_); }

std::optional<TimePoint> TTimer::Due() const {
    if (!enabled_ || interval_ <= 0 || !OnTimer) return std::nullopt;
    return due_;
}

void TTimer::Tick(TimePoint now) {
    Duration interval(interval_);
    due_ += interval;
    // With interval 1000, due 5000 and now 7300, due_ is first 6000, then gains (1300 / 1000 + 1)
    // * 1000 and lands on 8000.
    if (due_ <= now) due_ += ((now - due_) / interval + 1) * interval;
    if (OnTimer) OnTimer(this);
}

}  // namespace ui
