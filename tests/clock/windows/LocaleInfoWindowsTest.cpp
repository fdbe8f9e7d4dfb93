// The clock's formats read from the user's regional settings through GetLocaleInfoEx.
#include <gtest/gtest.h>
#include <windows.h>

#include "locale/LocaleInfo.h"
#include "locale/UserLocale.h"
#include "tests/clock/ClockText.h"

namespace ui {
namespace {

std::string Item(LCTYPE item) {
    wchar_t wide[128];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, 128);
    char text[512] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, length, text, sizeof text, nullptr, nullptr);
    return text;
}

// Windows counts the days from Monday, the clock from Sunday.
TEST(LocaleInfoWindows, ReadsTheDaysSundayFirst) {
    const LocaleInfoItems items = ReadLocaleInfoItems();
    EXPECT_EQ(items.LongDayNames[0], Item(LOCALE_SDAYNAME7));
    EXPECT_EQ(items.LongDayNames[1], Item(LOCALE_SDAYNAME1));
    EXPECT_EQ(items.ShortDayNames[6], Item(LOCALE_SABBREVDAYNAME6));
    EXPECT_EQ(items.LongMonthNames[11], Item(LOCALE_SMONTHNAME12));
    EXPECT_TRUE(items.TimeFormat.has_value());
    EXPECT_FALSE(items.ShortDatePattern.empty());
}

// The regional settings of English (United States), Wine's own when nothing else is set.
TEST(LocaleInfoWindows, AnAmericanUserSeesTheAmericanClock) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (std::wstring(name) != L"en-US") GTEST_SKIP() << "the user's locale is not en-US";
    EXPECT_EQ(ClockText(March7th2025(13, 5, 3), ReadUserLocaleFormats()), "1:05:03 PM 3/7/2025");
}

}  // namespace
}  // namespace ui
