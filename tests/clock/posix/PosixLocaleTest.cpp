/*
 * Checks how strftime-style forms of a POSIX locale become the clock's LocaleFormats.
 * PosixLocaleItems holds the locale's raw texts, LocaleFormatsFrom translates them, and ClockText
 * shows the result for one fixed moment. Most tests build the items by hand, so they do not depend
 * on the locales installed on the machine; the last one reads them from the process's own locale,
 * which it sets to "C" for that time.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "locale/PosixLocale.h"
#include "tests/clock/ClockText.h"

namespace ui {
namespace {

// Month and day names are left unset, as are the AM and PM texts unless given; an empty text means
// that the locale has none, and the default is used.
PosixLocaleItems Items(std::string name, std::string time, std::string timeAmPm, std::string date,
                       std::string am = "", std::string pm = "") {
    PosixLocaleItems items;
    items.LocaleName = std::move(name);
    items.TimeFormat = std::move(time);
    items.TimeFormatAmPm = std::move(timeAmPm);
    items.DateFormat = std::move(date);
    items.AmText = std::move(am);
    items.PmText = std::move(pm);
    return items;
}

PosixLocaleItems GermanWithMonthNames() {
    PosixLocaleItems items = Items("de_DE.UTF-8", "%T", "", "%d. %b %Y");
    items.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return items;
}

// The expected fields show the steps between. In a pattern a slash stands for the separator, so
// %d.%m.%Y gives dd/MM/yyyy with "." kept apart in dateSeparator. Where unit signs or a mix of
// texts divide the fields, they stay in the pattern and the separator keeps its default, as in
// yyyy年MM月dd日. The padding of a field picks its length: %d gives dd, %e gives d, and a flag
// overrides that, so %0e gives dd and %_m gives M.
struct PosixCase {
    const char* name;
    PosixLocaleItems items;
    const char* longTimeFormat;
    const char* shortDatePattern;
    const char* timeSeparator;
    const char* dateSeparator;
    bool chineseJapaneseKorean;
    const char* clockAt13_05_03;
};

void PrintTo(const PosixCase& c, std::ostream* os) { *os << c.name; }

// Some cases guard the fallbacks. A date form that has no equivalent, such as %Y-%j with its day
// of the year, is dropped whole for the default m/d/yy, and so is %x, which only names itself. The
// time always shows seconds, even for %k:%M. The language is compared as a whole, so kok_IN does
// not count as ko.
class LocaleFormatsFrom_ : public testing::TestWithParam<PosixCase> {};

// The formats are compared before the final text, so a failure shows whether the translation or
// the formatting went wrong. CalendarType is 1 for every case, since these forms give Gregorian
// dates.
TEST_P(LocaleFormatsFrom_, GivesTheClockTheLocalesForms) {
    const PosixCase& c = GetParam();
    LocaleFormats locale = LocaleFormatsFrom(c.items);
    EXPECT_EQ(LongTimeFormat(locale), c.longTimeFormat);
    EXPECT_EQ(locale.ShortDatePattern, c.shortDatePattern);
    EXPECT_EQ(locale.TimeSeparator, c.timeSeparator);
    EXPECT_EQ(locale.DateSeparator, c.dateSeparator);
    EXPECT_EQ(locale.ChineseJapaneseKorean, c.chineseJapaneseKorean);
    EXPECT_EQ(locale.CalendarType, 1);
    EXPECT_EQ(ClockText(March7th2025(13, 5, 3), locale), c.clockAt13_05_03);
}

// The forms are those of glibc's locales of these names.
INSTANTIATE_TEST_SUITE_P(
    Posix, LocaleFormatsFrom_,
    testing::Values(
        PosixCase{"C", Items("C", "%H:%M:%S", "%I:%M:%S %p", "%m/%d/%y", "AM", "PM"), "hh:mm:ss",
                  "MM/dd/yy", ":", "/", false, "13:05:03 03/07/25"},
        PosixCase{"German", Items("de_DE.UTF-8", "%T", "", "%d.%m.%Y"), "hh:mm:ss", "dd/MM/yyyy",
                  ":", ".", false, "13:05:03 07.03.2025"},
        PosixCase{"UnitedStates", Items("en_US.UTF-8", "%r", "%I:%M:%S %p", "%m/%d/%Y", "AM", "PM"),
                  "hh:mm:ss AMPM", "MM/dd/yyyy", ":", "/", false, "01:05:03 PM 03/07/2025"},
        PosixCase{
            "Japanese",
            Items("ja_JP.UTF-8", "%H時%M分%S秒", "%p%I時%M分%S秒", "%Y年%m月%d日", "午前", "午後"),
            "hh:mm:ss", "yyyy年MM月dd日", ":", "/", true, "13:05:03 2025年03月07日"},
        PosixCase{"TwelveHourFormWithMarkerInFront",
                  Items("x", "%r", "%p %I:%M:%S", "%m/%d/%Y", "AM", "PM"), "AMPM hh:mm:ss",
                  "MM/dd/yyyy", ":", "/", false, "PM 01:05:03 03/07/2025"},
        PosixCase{"KoreanWithMarkerInFront",
                  Items("ko_KR.UTF-8", "%p %I시 %M분 %S초", "", "%Y년 %m월 %d일", "오전", "오후"),
                  "AMPM hh:mm:ss", "yyyy년 MM월 dd일", ":", "/", true,
                  "오후 01:05:03 2025년 03월 07일"},
        PosixCase{"KonkaniIsNotKorean",
                  Items("kok_IN", "%I:%M:%S %p %Z", "%I:%M:%S %p %Z", "%-d-%-m-%y", "AM", "PM"),
                  "hh:mm:ss AMPM", "d/M/yy", ":", "-", false, "01:05:03 PM 7-3-25"},
        PosixCase{"Czech", Items("cs_CZ.UTF-8", "%H:%M:%S", "", "%-d.%-m.%Y"), "hh:mm:ss",
                  "d/M/yyyy", ":", ".", false, "13:05:03 7.3.2025"},
        PosixCase{"Finnish", Items("fi_FI.UTF-8", "%H.%M.%S", "", "%d.%m.%Y"), "hh:mm:ss",
                  "dd/MM/yyyy", ".", ".", false, "13.05.03 07.03.2025"},
        PosixCase{"BlankPaddedHours", Items("x", "%k:%M", "%l:%M %p", "%e.%m.%Y"), "h:mm:ss",
                  "d/MM/yyyy", ":", ".", false, "13:05:03 7.03.2025"},
        PosixCase{"FlagsOverridePadding", Items("x", "%-I:%M:%S %p", "", "%0e/%_m/%-y"),
                  "h:mm:ss AMPM", "dd/M/yy", ":", "/", false, "1:05:03 pm 07/3/25"},
        PosixCase{"ZeroPaddedBlankHour", Items("x", "%0k:%M:%S", "", "%F"), "hh:mm:ss",
                  "yyyy/MM/dd", ":", "-", false, "13:05:03 2025-03-07"},
        PosixCase{"ModifiersAndWidths", Items("x", "%OH:%OM", "", "%Od.%Om.%4EY"), "hh:mm:ss",
                  "dd/MM/yyyy", ":", ".", false, "13:05:03 07.03.2025"},
        PosixCase{"MonthNames", GermanWithMonthNames(), "hh:mm:ss", "dd. MMM yyyy", ":", "/", false,
                  "13:05:03 07. Mär 2025"},
        PosixCase{"LettersAndQuotesAreQuoted", Items("x", "%T", "", "%Y-%m-%d o'clock"), "hh:mm:ss",
                  "yyyy/MM/dd' o'\"'\"'clock'", ":", "-", false, "13:05:03 2025-03-07 o'clock"},
        PosixCase{"UnitSignsKeepTheDefaultTimeSeparator", Items("x", "%Hh%Mm%Ss", "", "%D"),
                  "hh:mm:ss", "MM/dd/yy", ":", "/", false, "13:05:03 03/07/25"},
        PosixCase{"NothingSupplied", PosixLocaleItems{}, "h:mm:ss AMPM", "m/d/yy", ":", "/", false,
                  "1:05:03 pm 3/7/25"},
        PosixCase{"DateFormElementsCannotExpress", Items("x", "%T", "", "%Y-%j"), "hh:mm:ss",
                  "m/d/yy", ":", "/", false, "13:05:03 3/7/25"},
        PosixCase{"DateFormNamingItself", Items("x", "%X", "", "%x"), "h:mm:ss AMPM", "m/d/yy", ":",
                  "/", false, "1:05:03 pm 3/7/25"}),
    [](const testing::TestParamInfo<PosixCase>& info) { return std::string(info.param.name); });

TEST(LocaleFormatsFrom, TakesTextsAndNamesTheLocaleHasAndKeepsTheRest) {
    // AM is empty and only one long month and one long day name are set, so each item has to fall
    // back by itself: "am" stays the default while "PM" is taken, and the short names stay
    // English.
    PosixLocaleItems items = Items("fr_FR.UTF-8", "%T", "", "%A %d %B %Y", "", "PM");
    items.LongMonthNames[2] = "mars";
    items.LongDayNames[5] = "vendredi";
    LocaleFormats locale = LocaleFormatsFrom(items);
    EXPECT_EQ(locale.AmText, "am");
    EXPECT_EQ(locale.PmText, "PM");
    EXPECT_EQ(FormatDateTime("dddd d MMMM, ddd MMM", March7th2025(13, 5, 3), locale),
              "vendredi 7 mars, Fri Mar");
}

TEST(LocaleFormatsFrom, TakesTheMarkerPositionFromTheTwelveHourFormOfA24HourLocale) {
    // The main form uses %H and has no marker, so the position can only come from the second form,
    // where %p stands before %I.
    LocaleFormats locale = LocaleFormatsFrom(
        Items("ja_JP.UTF-8", "%H時%M分%S秒", "%p%I時%M分%S秒", "%Y年%m月%d日", "午前", "午後"));
    EXPECT_TRUE(locale.TwentyFourHour);
    EXPECT_TRUE(locale.MarkerInFront);
}

TEST(ReadPosixLocaleFormats, ReadsTheCurrentLocale) {
    // The name is copied into a string because the next setlocale call may overwrite the buffer it
    // came from.
    std::string before = std::setlocale(LC_ALL, nullptr);
    // Stopping here leaves nothing to restore: a setlocale call that fails does not change the
    // locale.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    // Both reads must happen while "C" is set; the earlier locale is put back before the checks,
    // so a failed one cannot leave "C" behind for later tests.
    PosixLocaleItems items = ReadPosixLocaleItems();
    LocaleFormats locale = ReadPosixLocaleFormats();
    std::setlocale(LC_ALL, before.c_str());

    EXPECT_EQ(items.LocaleName, "C");
    EXPECT_EQ(items.TimeFormatAmPm, "%I:%M:%S %p");
    // Months count from 0 and days from Sunday, so 11 is December and 0 is Sunday.
    EXPECT_EQ(items.LongMonthNames[11], "December");
    EXPECT_EQ(items.ShortDayNames[0], "Sun");
    EXPECT_EQ(ClockText(March7th2025(13, 5, 3), locale), "13:05:03 03/07/25");
    EXPECT_EQ(locale.AmText, "AM");
}

}  // namespace
}  // namespace ui
