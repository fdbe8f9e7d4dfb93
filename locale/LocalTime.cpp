/*
 * Reads the present time and turns std::tm, whose years count from 1900 and months from 0, into
 * the clock's fields.
 */
#include "locale/LocalTime.h"

namespace ui {

LocalDateTime FromBrokenDownTime(const std::tm& time) {
    return {.Year = time.tm_year + 1900,
            .Month = time.tm_mon + 1,
            .Day = time.tm_mday,
            .DayOfWeek = time.tm_wday,
            .Hour = time.tm_hour,
            .Minute = time.tm_min,
            .Second = time.tm_sec};
}

LocalDateTime LocalTimeNow() {
    // localtime_r need not reread the zone itself.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromBrokenDownTime(local);
}

}  // namespace ui
