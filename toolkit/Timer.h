#pragma once
// Event-loop timers: OnTimer every Interval milliseconds, delivered by the loop between other
// events. A tick that falls due while the program is busy is delivered once, late; missed ticks
// are not made up.
#include <optional>
#include <string>

#include "toolkit/Object.h"
#include "toolkit/Platform.h"

namespace ui {

class TApplication;

class TTimer : public TObject {
public:
    // The timer ticks in the loop of `owner`, from the moment it is made.
    TTimer(TApplication& owner, std::string name);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    TNotifyEvent OnTimer;

    // When the next tick falls due; nothing while the timer cannot tick.
    std::optional<TimePoint> Due() const;
    // Raises OnTimer and schedules the next tick after `now`, keeping the rhythm.
    void Tick(TimePoint now);

private:
    void Restart();

    TApplication& owner_;
    std::string name_;
    bool enabled_ = true;
    int interval_ = 1000;
    TimePoint due_;
};

}  // namespace ui
