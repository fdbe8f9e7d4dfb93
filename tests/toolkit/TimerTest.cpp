// A timer that falls due while the program is busy ticks once, late; the ticks it missed are not
// made up, and the next one comes in the timer's rhythm, counted from when it started.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/Timer.h"

namespace toolkit_test {
namespace {

using ui::Duration;

constexpr Duration kInterval{1000};

struct LatenessRow {
    Duration Late;  // past the first tick's moment, when the loop next looks
    int Ticks;
    Duration NextIn;  // from then
};

const LatenessRow kRows[] = {
    {Duration(-1), 0, Duration(1)},  // not yet due
    {Duration(0), 1, kInterval},     // on time
    {Duration(1), 1, Duration(999)},
    {kInterval, 1, kInterval},              // one tick missed: its moment is the next one's
    {kInterval * 5 / 2, 1, kInterval / 2},  // two missed
};

TEST(TimerLateness, ALateTimerTicksOnceAndKeepsItsRhythm) {
    for (const LatenessRow& row : kRows) {
        Desktop desktop;
        ui::TTimer timer(desktop.Application(), "Timer1");
        int ticks = 0;
        timer.OnTimer = [&](ui::TObject*) { ++ticks; };

        desktop.Platform().AdvanceClock(kInterval + row.Late);
        desktop.Application().ProcessMessages();
        desktop.Application().ProcessMessages();  // nothing is left over for a second look

        const auto late = row.Late.count();
        EXPECT_EQ(ticks, row.Ticks) << late << " ms late";
        EXPECT_EQ(desktop.Application().TimeToNextTimer(), std::optional(row.NextIn))
            << late << " ms late";
    }
}

// Two timers late together tick once each, the one that fell due first first.
TEST(TimerLateness, LateTimersTickOnceEachInTheOrderTheyFellDue) {
    Desktop desktop;
    ui::TTimer slow(desktop.Application(), "Slow");
    ui::TTimer fast(desktop.Application(), "Fast");
    slow.SetInterval(700);
    fast.SetInterval(300);
    std::string order;
    slow.OnTimer = [&](ui::TObject*) { order += 's'; };
    fast.OnTimer = [&](ui::TObject*) { order += 'f'; };

    desktop.Platform().AdvanceClock(Duration(2000));
    desktop.Application().ProcessMessages();

    EXPECT_EQ(order, "fs");
    // fast: next at 2100; slow: next at 2100 as well
    EXPECT_EQ(desktop.Application().TimeToNextTimer(), std::optional(Duration(100)));
}

}  // namespace
}  // namespace toolkit_test
