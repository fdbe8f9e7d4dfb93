#pragma once
// The C library's broken-down time as the clock's date and time: the one place that knows its
// year from 1900 and its months from 0.
#include <ctime>

#include "locale/LocaleFormats.h"

namespace ui {

LocalDateTime FromBrokenDownTime(const std::tm& time);

// The date and time now in the system's time zone, read afresh each time, so that the clock
// follows a change of the zone while the program runs.
LocalDateTime LocalTimeNow();

}  // namespace ui
