#pragma once
// Eras of the calendars that count years from a reign or a founding: the names and year numbers
// that the "g" and "e" letters of a date format show.
#include <string_view>

#include "locale/LocaleFormats.h"

namespace ui {

struct Era {
    std::string_view Name;          // "gg" and longer
    std::string_view Abbreviation;  // a single "g"
    int Year = 0;                   // the year counted within the era, from 1
};

// Calendar types 3 (Japanese emperor eras), 4 (Taiwanese, from 1912) and 5 (Korean, from 2333 BC)
// count their own eras; every other calendar counts the common era. Names are romanised so that
// they show in any character set. A date before the first Japanese era counts in that era.
// The clock's date rules require these calendars, but a POSIX locale names no calendar: only the
// tests reach them today.
Era EraOf(int calendarType, const LocalDateTime& when);

bool IsEraCalendar(int calendarType);

}  // namespace ui
