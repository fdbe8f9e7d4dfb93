/*
 * Takes the present time from the C library and shifts std::tm's year and month to calendar
 * numbers: 124 and 0 become 2024 and 1.
 */
#include <ctime>

#include "locale/LocalTime.h"

namespace ui {

LocalDateTime LocalTimeNow() {
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.Year = local.tm_year + 1900,
            .Month = local.tm_mon + 1,
            .Day = local.tm_mday,
            .DayOfWeek = local.tm_wday,
            .Hour = local.tm_hour,
            .Minute = local.tm_min,
            .Second = local.tm_sec};
}

}  // namespace ui
