#pragma once
// The local date and time that the clock shows.
#include "locale/LocaleFormats.h"

namespace ui {

// The date and time now in the system's time zone, read afresh each time, so that the clock
// follows a change of the zone while the program runs.
LocalDateTime LocalTimeNow();

}  // namespace ui
