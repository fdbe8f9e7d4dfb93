/*
 * Checks how a date and time become the clock's text. LongTimeFormat and ShortDateFormat each turn
 * a LocaleFormats into a format string, and FormatDateTime fills such a string from a
 * LocalDateTime. The parameterized suite runs that whole path through ClockText; the tests after
 * it check each of the three steps alone, which helps to tell where a wrong clock text comes from.
 */
#include <gtest/gtest.h>

#include "locale/FormatDateTime.h"
#include "tests/clock/ClockText.h"

namespace ui {
namespace {

// The time is fixed at 09:05:03 and DayOfWeek stays 0 whatever the date, so this suits only
// patterns without a day name; March7th2025 carries the real weekday.
constexpr LocalDateTime DateOnly(int year, int month, int day) {
    return {.Year = year,
            .Month = month,
            .Day = day,
            .DayOfWeek = 0,
            .Hour = 9,
            .Minute = 5,
            .Second = 3};
}

const LocaleFormats kTwentyFourHour{.LeadingZeroHours = true, .TwentyFourHour = true};
const LocaleFormats kEurope{.LeadingZeroHours = true,
                            .TwentyFourHour = true,
                            .ShortDatePattern = "dd.MM.yyyy",
                            .DateSeparator = "."};
// LeadingZeroHours and TwentyFourHour keep their defaults, and the expected texts rely on these
// giving a 12-hour clock without zeros: 13:05:03 shows as 1:05:03 PM.
const LocaleFormats kUs{.ShortDatePattern = "M/d/yyyy", .AmText = "AM", .PmText = "PM"};
const LocaleFormats kUsMarkerInFront{
    .MarkerInFront = true, .ShortDatePattern = "M/d/yyyy", .AmText = "AM", .PmText = "PM"};

// The locale is taken by value, so the shared constants stay as they are for the other cases.
LocaleFormats WithDatePattern(LocaleFormats locale, std::string pattern) {
    locale.ShortDatePattern = std::move(pattern);
    return locale;
}

LocaleFormats German() {
    LocaleFormats locale = WithDatePattern(kEurope, "dddd, d. MMMM yyyy");
    // Only the names that 7 March 2025 needs are German: months count from 0, so March is 2, and
    // days from Sunday as 0, so Friday is 5.
    locale.LongMonthNames[2] = "März";
    locale.LongDayNames[5] = "Freitag";
    locale.ShortDayNames[5] = "Fr";
    locale.ShortMonthNames[2] = "Mär";
    return locale;
}

// The calendar type picks how years are counted. For 2025, type 3 gives Reiwa 7 (2025 - 2018),
// type 4 gives 114 (2025 - 1911) and type 5 gives 4358 (2025 + 2333); type 1 is Gregorian.
// Japanese eras change on a day, not at New Year: 7 January 1989 is still Showa 64, the next day
// Heisei 1.
LocaleFormats Era(int calendarType, std::string pattern) {
    LocaleFormats locale = WithDatePattern(kTwentyFourHour, std::move(pattern));
    locale.CalendarType = calendarType;
    locale.ChineseJapaneseKorean = true;
    return locale;
}

struct ClockCase {
    const char* name;
    LocaleFormats locale;
    LocalDateTime when;
    std::string expected;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockText_ : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockText_, ShowsTimeAndDateAsTheLocaleAsks) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(ClockText(c.when, c.locale), c.expected);
}

// A slash in a date pattern marks the place of the locale's DateSeparator, so yyyy/MM/dd with "-"
// gives 2025-03-07. On the 12-hour clock hour 0 shows as 12 AM and hour 12 as 12 PM.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockText_,
    testing::Values(
        ClockCase{"TwentyFourHourWithZeros", kEurope, March7th2025(9, 5, 3), "09:05:03 07.03.2025"},
        ClockCase{"TwelveHourMarkerBehind", kUs, March7th2025(13, 5, 3), "1:05:03 PM 3/7/2025"},
        ClockCase{"HalfPastMidnight", kUs, March7th2025(0, 30, 0), "12:30:00 AM 3/7/2025"},
        ClockCase{"Noon", kUs, March7th2025(12, 0, 9), "12:00:09 PM 3/7/2025"},
        ClockCase{"MarkerInFront", kUsMarkerInFront, March7th2025(13, 5, 3), "PM 1:05:03 3/7/2025"},
        ClockCase{"SingleYearLetterGivesTwoDigits", WithDatePattern(kTwentyFourHour, "d/M/y"),
                  DateOnly(2005, 3, 7), "09:05:03 7/3/05"},
        ClockCase{"UnreadableLocale", LocaleFormats{}, March7th2025(13, 5, 3), "1:05:03 pm 3/7/25"},
        ClockCase{"OtherSeparators",
                  LocaleFormats{.LeadingZeroHours = true,
                                .TwentyFourHour = true,
                                .ShortDatePattern = "yyyy/MM/dd",
                                .TimeSeparator = ".",
                                .DateSeparator = "-"},
                  March7th2025(13, 5, 3), "13.05.03 2025-03-07"},
        ClockCase{"LongNames", German(), March7th2025(13, 5, 3), "13:05:03 Freitag, 7. März 2025"},
        ClockCase{"ShortNames", WithDatePattern(German(), "ddd d MMM yy"), March7th2025(13, 5, 3),
                  "13:05:03 Fr 7 Mär 25"},
        ClockCase{"QuotedText", WithDatePattern(kEurope, "d 'de' MMMM \"de\" yyyy"),
                  March7th2025(13, 5, 3), "13:05:03 7 de March de 2025"},
        ClockCase{"JapaneseEra", Era(3, "gg y/M/d"), March7th2025(13, 5, 3),
                  "13:05:03 Reiwa 7/3/7"},
        ClockCase{"LastDayOfShowa", Era(3, "gg yy/MM/dd"), DateOnly(1989, 1, 7),
                  "09:05:03 Showa 64/01/07"},
        ClockCase{"FirstDayOfHeisei", Era(3, "gg yy/MM/dd"), DateOnly(1989, 1, 8),
                  "09:05:03 Heisei 01/01/08"},
        ClockCase{"LastDayOfHeisei", Era(3, "gg yyyy/M/d"), DateOnly(2019, 4, 30),
                  "09:05:03 Heisei 31/4/30"},
        ClockCase{"FirstDayOfReiwa", Era(3, "g y/M/d"), DateOnly(2019, 5, 1), "09:05:03 R 1/5/1"},
        ClockCase{"TaiwaneseEra", Era(4, "yyyy/MM/dd"), March7th2025(13, 5, 3),
                  "13:05:03 114/03/07"},
        ClockCase{"KoreanEra", Era(5, "gg yyyy. M. d"), March7th2025(13, 5, 3),
                  "13:05:03 Dangi 4358. 3. 7"},
        ClockCase{"GregorianDropsEraForCjk", Era(1, "ggyyyy/M/d"), March7th2025(13, 5, 3),
                  "13:05:03 2025/3/7"},
        ClockCase{"GregorianKeepsEraElsewhere", WithDatePattern(kEurope, "d/M/yyyy g"),
                  March7th2025(13, 5, 3), "13:05:03 7.3.2025 AD"}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

struct HourSettingsCase {
    bool leadingZero, twentyFourHour, markerInFront;
    const char* expected;
};

TEST(LongTimeFormat, FollowsTheHourSettings) {
    // The marker's position counts only on a 12-hour clock: the second row asks for it in front,
    // yet twentyFourHour leaves plain h:mm:ss.
    const HourSettingsCase cases[] = {
        {true, true, false, "hh:mm:ss"},       {false, true, true, "h:mm:ss"},
        {false, false, false, "h:mm:ss AMPM"}, {true, false, false, "hh:mm:ss AMPM"},
        {false, false, true, "AMPM h:mm:ss"},  {true, false, true, "AMPM hh:mm:ss"},
    };
    for (const HourSettingsCase& c : cases) {
        LocaleFormats locale{.LeadingZeroHours = c.leadingZero,
                             .TwentyFourHour = c.twentyFourHour,
                             .MarkerInFront = c.markerInFront};
        EXPECT_EQ(LongTimeFormat(locale), c.expected);
    }
}

struct DatePatternCase {
    int calendarType;
    bool chineseJapaneseKorean;
    const char* pattern;
    const char* expected;
};

TEST(ShortDateFormat, TranslatesEraCalendarsAndDropsEraLettersForCjk) {
    // On calendars 3 to 5 a run of y becomes a run of e of the same length, and gg in either case
    // becomes ggg. On calendar 1 a CJK locale loses its g letters but keeps the blanks beside
    // them, hence the blank at each end of " yyyy/M/d ".
    const DatePatternCase cases[] = {
        {3, true, "gg yyyy/MM/dd", "ggg eeee/MM/dd"},
        {3, false, "GG YY.M.D", "ggg ee.M.D"},
        {4, true, "yyy", "eee"},
        {5, true, "y/M/d", "e/M/d"},
        {5, true, "yyyyy", "eeeee"},
        {1, true, "gg yyyy/M/d G", " yyyy/M/d "},
        {1, false, "gg yyyy/M/d", "gg yyyy/M/d"},
        {2, true, "yy/M/d", "yy/M/d"},
    };
    for (const DatePatternCase& c : cases) {
        LocaleFormats locale{.ShortDatePattern = c.pattern,
                             .CalendarType = c.calendarType,
                             .ChineseJapaneseKorean = c.chineseJapaneseKorean};
        EXPECT_EQ(ShortDateFormat(locale), c.expected)
            << c.pattern << " on calendar " << c.calendarType;
    }
}

struct ElementCase {
    const char* format;
    const char* expected;
};

TEST(FormatDateTime, ReadsEachElement) {
    const LocaleFormats locale{.AmText = "a.m.", .PmText = "p.m."};
    // An m run after the hour is the minute, even across quoted text; in "h d mm" the day stands
    // between, so mm prints month 03. An unquoted marker sets the 12-hour clock even for an hour
    // written before it, so the hour depends on the whole format. Runs that are too long count as
    // the longest form: hhh as hh, ddddd as dddd.
    const ElementCase cases[] = {
        {"hh'h'mm", "13h05"},        // quoted text keeps the minute with its hour
        {"h d mm", "13 7 03"},       // a letter between them makes it the month again
        {"HH:MM:SS", "13:05:03"},    // case does not matter
        {"hhh:m:s", "13:5:3"},       // a long hour run counts as hh
        {"h:mm AmPm", "1:05 p.m."},  // the marker turns the clock to 12 hours wherever it stands
        {"ampm h", "p.m. 1"},
        {"h:mm 'ampm'", "13:05 ampm"},  // a quoted marker is only text
        {"ss sss", "03 03"},
        {"h mmm mmmmm", "13 Mar March"},
        {"dd ddd dddd ddddd", "07 Fri Friday Friday"},
        {"y yy yyy yyyyy", "25 25 2025 2025"},
        {"'unclosed", "unclosed"},
        {"''\"\"x", "x"},
        {"a - b, c", "a - b, c"},  // unknown letters and punctuation stay as they are
        {"d.M.yyyy 'at' h:mm", "7.3.2025 at 13:05"},
    };
    for (const ElementCase& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, March7th2025(13, 5, 3), locale), c.expected) << c.format;
}

TEST(FormatDateTime, PadsSmallYearsToTheirDigits) {
    // Year 7 shows the padding: y fills up to two digits, 07, and yyyy to four, 0007.
    const LocalDateTime when = DateOnly(7, 3, 7);
    EXPECT_EQ(FormatDateTime("y yyyy", when, LocaleFormats{}), "07 0007");
}

}  // namespace
}  // namespace ui
