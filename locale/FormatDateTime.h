#pragma once
// The clock's formats and the formatter that turns a date and time into text with them.
#include <string>
#include <string_view>

#include "locale/LocaleFormats.h"

namespace ui {

// "hh:mm:ss", "h:mm:ss AMPM", "AMPM h:mm:ss" and so on, as the locale's hour settings ask.
std::string LongTimeFormat(const LocaleFormats& locale);

// The locale's short date pattern, made ready for the formatter: era calendars write their years
// with "e" and their era names with "ggg"; Chinese, Japanese and Korean locales on other calendars
// lose their era letters.
std::string ShortDateFormat(const LocaleFormats& locale);

// Writes `when` in `format`. Runs of one letter (either case) form an element:
//   h hh       hour; on the 12-hour clock when the format holds "AMPM" (any case)
//   m mm       minute directly after an hour element (quoted text and other non-letters may stand
//              between), month number elsewhere
//   mmm mmmm   short and long month name
//   s ss       second
//   d dd       day of the month;  ddd dddd  short and long weekday name
//   y yy       year in two digits;  yyy and longer  year in four digits
//   g          era abbreviation;  gg and longer  era name
//   e          year within the era;  ee and longer  the same with at least two digits
//   AMPM       the locale's AM or PM text
// Runs longer than listed count as the longest form. "/" and ":" are the locale's date and time
// separators; text in single or double quotes is written without the quotes (an unclosed quote runs
// to the end); any other character, unknown letters included, is written as it is.
std::string FormatDateTime(std::string_view format, const LocalDateTime& when,
                           const LocaleFormats& locale);

// The time `seconds` later (earlier when negative), its fields as the calendar counts them. It is
// reckoned in UTC, so that no change of summer time intervenes.
LocalDateTime SecondsLater(const LocalDateTime& time, long long seconds);

}  // namespace ui
