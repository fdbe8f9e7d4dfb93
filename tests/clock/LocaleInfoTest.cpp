// The clock's formats from the items of Windows' regional settings: the examples of a 24-hour
// European locale, a 12-hour American one with the marker behind or in front, and a locale that
// supplies nothing.
#include "locale/LocaleInfo.h"

#include <gtest/gtest.h>

#include "tests/clock/ClockText.h"

namespace ui {
namespace {

// The base that the later tests copy and change item by item. TimeFormat 1 means the 24-hour
// clock, and with LeadingZeroHours 1 the hour 9 shows as 09.
LocaleInfoItems German() {
    LocaleInfoItems items;
    items.LeadingZeroHours = 1;
    items.TimeFormat = 1;
    items.MarkerPosition = 0;
    items.CalendarType = 1;
    items.ShortDatePattern = "dd.MM.yyyy";
    items.TimeSeparator = ":";
    items.DateSeparator = ".";
    items.Language = "de";
    return items;
}

// A markerPosition of 0 puts AM or PM behind the time, 1 in front of it. CalendarType stays unset,
// and the expected dates are still Gregorian.
LocaleInfoItems American(int markerPosition) {
    LocaleInfoItems items;
    items.LeadingZeroHours = 0;
    items.TimeFormat = 0;
    items.MarkerPosition = markerPosition;
    items.ShortDatePattern = "M/d/yyyy";
    items.TimeSeparator = ":";
    items.DateSeparator = "/";
    items.AmText = "AM";
    items.PmText = "PM";
    items.Language = "en";
    return items;
}

TEST(LocaleInfo, GivesTheClockOfTheRegionalSettings) {
    struct Case {
        const char* Name;
        LocaleInfoItems Items;
        int Hour;
        const char* Expected;
    };
    // The last row pins the defaults: with no items at all the clock is a 12-hour one with a
    // lower-case marker and a two-digit year.
    const Case cases[] = {
        {"German", German(), 9, "09:05:03 07.03.2025"},
        {"AmericanMarkerBehind", American(0), 13, "1:05:03 PM 3/7/2025"},
        {"AmericanAtHalfPastMidnight", American(0), 0, "12:05:03 AM 3/7/2025"},
        {"AmericanMarkerInFront", American(1), 13, "PM 1:05:03 3/7/2025"},
        {"NothingSupplied", LocaleInfoItems{}, 13, "1:05:03 pm 3/7/25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockText(March7th2025(c.Hour, 5, 3), LocaleFormatsFrom(c.Items)), c.Expected)
            << c.Name;
}

TEST(LocaleInfo, EraCalendarsAndCjkLocalesKeepTheirRules) {
    // The German "." separator is kept on purpose: it replaces the slashes of the pattern, so year
    // 7 of Reiwa reads 7.3.7.
    LocaleInfoItems japaneseEra = German();
    japaneseEra.CalendarType = 3;
    japaneseEra.ShortDatePattern = "gg y/M/d";
    japaneseEra.Language = "ja";
    LocaleFormats era = LocaleFormatsFrom(japaneseEra);
    EXPECT_EQ(era.CalendarType, 3);
    EXPECT_EQ(FormatDateTime(ShortDateFormat(era), March7th2025(9, 0, 0), era), "Reiwa 7.3.7");

    // The calendar is still type 1 here, so the language alone makes gg vanish; the blank before
    // it stays, which is why the expected text ends in one.
    LocaleInfoItems chinese = German();
    chinese.ShortDatePattern = "yyyy/M/d gg";
    chinese.DateSeparator = "/";
    chinese.Language = "zh";
    LocaleFormats gregorian = LocaleFormatsFrom(chinese);
    EXPECT_TRUE(gregorian.ChineseJapaneseKorean);
    EXPECT_EQ(FormatDateTime(ShortDateFormat(gregorian), March7th2025(9, 0, 0), gregorian),
              "2025/3/7 ");
}

TEST(LocaleInfo, NamesComeFromTheItemsSundayFirst) {
    LocaleInfoItems items = German();
    items.ShortDatePattern = "dddd d. MMMM";
    // The list starts with Sunday to match DayOfWeek, where 5 is Friday.
    items.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                          "Donnerstag", "Freitag", "Samstag"};
    // One byte for the umlaut, as in an 8-bit code page; it must pass through unchanged. The
    // escape ends before "r", which is no hexadecimal digit.
    items.LongMonthNames[2] = "M\xE4rz";
    const LocaleFormats locale = LocaleFormatsFrom(items);
    EXPECT_EQ(FormatDateTime(ShortDateFormat(locale), March7th2025(9, 0, 0), locale),
              "Freitag 7. M\xE4rz");
    EXPECT_EQ(locale.LongMonthNames[3], "April");  // an item the locale lacks keeps its default
}

}  // namespace
}  // namespace ui
