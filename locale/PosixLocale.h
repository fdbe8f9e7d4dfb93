#pragma once
// The clock's locale settings taken from the process's POSIX locale (its LC_TIME category).
#include <array>
#include <string>

#include "locale/LocaleFormats.h"

namespace ui {

// The LC_TIME items as nl_langinfo gives them; an empty text is an item the locale lacks.
struct PosixLocaleItems {
    std::string LocaleName;                       // the category's name, such as "de_DE.UTF-8"
    std::string TimeFormat;                       // T_FMT
    std::string TimeFormatAmPm;                   // T_FMT_AMPM
    std::string DateFormat;                       // D_FMT
    std::string AmText;                           // AM_STR
    std::string PmText;                           // PM_STR
    std::array<std::string, 12> ShortMonthNames;  // ABMON_1 ...
    std::array<std::string, 12> LongMonthNames;   // MON_1 ...
    std::array<std::string, 7> ShortDayNames;     // ABDAY_1 (Sunday) ...
    std::array<std::string, 7> LongDayNames;      // DAY_1 (Sunday) ...
};

// Every setting the items cannot supply keeps its default. The date pattern's separator (the text
// between its elements, when always the same) becomes "/" with the date separator set to it; the
// time separator is the text between hours and minutes, when minutes and seconds are parted by the
// same. The marker position comes from the locale's 12-hour form even where it counts 24 hours.
LocaleFormats LocaleFormatsFrom(const PosixLocaleItems& items);

// The items of the current LC_TIME locale, as set by setlocale.
PosixLocaleItems ReadPosixLocaleItems();

LocaleFormats ReadPosixLocaleFormats();

}  // namespace ui
