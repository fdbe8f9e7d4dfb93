#pragma once
// The clock's locale settings as Windows keeps them: the locale items that GetLocaleInfoEx reads.
#include <array>
#include <optional>
#include <string>

#include "locale/LocaleFormats.h"

namespace ui {

// The items as read, texts in the ANSI code page; nothing (or an empty text) where the locale
// cannot supply one.
struct LocaleInfoItems {
    std::optional<int> LeadingZeroHours;          // LOCALE_ITLZERO
    std::optional<int> TimeFormat;                // LOCALE_ITIME: 0 for the 12-hour clock
    std::optional<int> MarkerPosition;            // LOCALE_ITIMEMARKPOSN: not 0 for in front
    std::optional<int> CalendarType;              // LOCALE_ICALENDARTYPE
    std::string ShortDatePattern;                 // LOCALE_SSHORTDATE
    std::string TimeSeparator;                    // LOCALE_STIME
    std::string DateSeparator;                    // LOCALE_SDATE
    std::string AmText;                           // LOCALE_S1159
    std::string PmText;                           // LOCALE_S2359
    std::string Language;                         // LOCALE_SISO639LANGNAME, such as "ja"
    std::array<std::string, 12> ShortMonthNames;  // LOCALE_SABBREVMONTHNAME1 ...
    std::array<std::string, 12> LongMonthNames;   // LOCALE_SMONTHNAME1 ...
    std::array<std::string, 7> ShortDayNames;     // Sunday first
    std::array<std::string, 7> LongDayNames;      // Sunday first
};

// Every setting the items cannot supply keeps its default: a number reads as 0, a text as the
// default of LocaleFormats.
LocaleFormats LocaleFormatsFrom(const LocaleInfoItems& items);

// The items of the user's locale now. Windows only.
LocaleInfoItems ReadLocaleInfoItems();

}  // namespace ui
