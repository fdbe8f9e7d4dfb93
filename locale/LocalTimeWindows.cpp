#include <windows.h>

#include "locale/LocalTime.h"

namespace ui {

// Windows keeps the zone and its summer time itself; GetLocalTime follows a change of either.
LocalDateTime LocalTimeNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {.Year = now.wYear,
            .Month = now.wMonth,
            .Day = now.wDay,
            .DayOfWeek = now.wDayOfWeek,
            .Hour = now.wHour,
            .Minute = now.wMinute,
            .Second = now.wSecond};
}

}  // namespace ui
