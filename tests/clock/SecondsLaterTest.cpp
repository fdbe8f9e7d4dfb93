// Seconds added to a date and time, the calendar's fields carried as the calendar counts them.
#include <gtest/gtest.h>

#include "locale/FormatDateTime.h"
#include "locale/LocalTime.h"

namespace ui {
namespace {

std::string Text(const LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d day %d", t.Year, t.Month, t.Day,
                  t.Hour, t.Minute, t.Second, t.DayOfWeek);
    return text;
}

LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {
        .Year = year, .Month = month, .Day = day, .Hour = hour, .Minute = minute, .Second = second};
}

TEST(SecondsLater, CarriesIntoMinutesHoursDaysMonthsAndYears) {
    struct Case {
        LocalDateTime From;
        long long Seconds;
        const char* Expected;
    };
    constexpr long long kDay = 86400;
    const Case cases[] = {
        {At(2025, 3, 7, 13, 5, 3), 0, "2025-03-07 13:05:03 day 5"},
        {At(2025, 3, 7, 23, 59, 59), 1, "2025-03-08 00:00:00 day 6"},
        {At(2000, 1, 1), -1, "1999-12-31 23:59:59 day 5"},
        {At(2024, 2, 28, 23, 59, 59), 1, "2024-02-29 00:00:00 day 4"},
        {At(2000, 2, 28), kDay, "2000-02-29 00:00:00 day 2"},
        {At(2100, 2, 28), kDay, "2100-03-01 00:00:00 day 1"},
        {At(1970, 1, 1), -1, "1969-12-31 23:59:59 day 3"},
        {At(2025, 3, 7), 365 * kDay, "2026-03-07 00:00:00 day 6"},
        // Fields beyond their range are carried too: the tools check a date so.
        {At(2025, 2, 30), 0, "2025-03-02 00:00:00 day 0"},
        {At(2025, 13, 1), 0, "2026-01-01 00:00:00 day 4"},
        {At(2025, 3, 7, 9, 5, 70), 0, "2025-03-07 09:06:10 day 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(SecondsLater(c.From, c.Seconds)), c.Expected) << Text(c.From);
}

// The clock's time now is a real date whose weekday is the calendar's.
TEST(LocalTimeNow, IsADateOfTheCalendar) {
    const LocalDateTime now = LocalTimeNow();
    EXPECT_GE(now.Year, 2024);
    EXPECT_EQ(Text(SecondsLater(now, 0)), Text(now));
}

}  // namespace
}  // namespace ui
