#pragma once
#include <string>

#include "locale/FormatDateTime.h"

namespace ui {

// What the clock shows: the time in the long time format, one blank, the date in the short one.
inline std::string ClockText(const LocalDateTime& when, const LocaleFormats& locale) {
    return FormatDateTime(LongTimeFormat(locale), when, locale) + " " +
           FormatDateTime(ShortDateFormat(locale), when, locale);
}

constexpr LocalDateTime March7th2025(int hour, int minute, int second) {
    return {.Year = 2025,
            .Month = 3,
            .Day = 7,
            .DayOfWeek = 5,
            .Hour = hour,
            .Minute = minute,
            .Second = second};
}

}  // namespace ui
