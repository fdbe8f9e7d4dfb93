#pragma once
// The user's locale settings that the clock is formatted with. Each field starts at the value the
// clock uses when the locale cannot supply the setting.
#include <array>
#include <string>

namespace ui {

struct LocaleFormats {
    bool LeadingZeroHours = false;  // the hour is "hh" rather than "h"
    bool TwentyFourHour = false;    // no AM/PM marker
    bool MarkerInFront = false;     // "AMPM h:mm:ss" rather than "h:mm:ss AMPM"
    std::string ShortDatePattern = "m/d/yy";
    int CalendarType = 1;                // 3, 4 and 5 are the era calendars
    bool ChineseJapaneseKorean = false;  // era letters are dropped from the pattern
    std::string TimeSeparator = ":";
    std::string DateSeparator = "/";
    std::string AmText = "am";
    std::string PmText = "pm";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
};

// A local date and time as the clock shows it.
struct LocalDateTime {
    int Year = 0;
    int Month = 1;      // 1 to 12
    int Day = 1;        // 1 to 31
    int DayOfWeek = 0;  // 0 = Sunday
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

}  // namespace ui
