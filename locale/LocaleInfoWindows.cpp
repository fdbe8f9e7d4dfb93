/*
 * Reads the user's regional settings through GetLocaleInfoEx, numbers and texts each by their own
 * helper, and hands them to LocaleFormatsFrom. A failed read becomes nothing or an empty text,
 * which that function replaces by the default.
 */
#include <windows.h>

#include <string>

#include "locale/LocaleInfo.h"
#include "locale/UserLocale.h"

namespace ui {

namespace {

// With LOCALE_RETURN_NUMBER the value is written as a DWORD into the text buffer, whose size is
// still counted in wchar_t: 4 / 2 = 2.
std::optional<int> NumberItem(LCTYPE item) {
    DWORD number = 0;
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(wchar_t));
    // Zero means failure here; a setting whose value is 0 still returns a nonzero length.
    if (length == 0) return std::nullopt;
    return static_cast<int>(number);
}

// The item in the ANSI code page, the one the console's texts are in.
std::string TextItem(LCTYPE item) {
    wchar_t wide[128];
    // A text too long for the buffer fails with 0 and so counts as missing.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, 128);
    if (length <= 1) return {};  // the length counts the closing zero
    const int units = length - 1;
    // The first call only measures; the closing zero is left out of `units`, so it does not end up
    // in the string.
    std::string text(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, units, text.data(), static_cast<int>(text.size()), nullptr,
                        nullptr);
    return text;
}

}  // namespace

LocaleInfoItems ReadLocaleInfoItems() {
    LocaleInfoItems items;
    items.LeadingZeroHours = NumberItem(LOCALE_ITLZERO);
    items.TimeFormat = NumberItem(LOCALE_ITIME);
    items.MarkerPosition = NumberItem(LOCALE_ITIMEMARKPOSN);
    items.CalendarType = NumberItem(LOCALE_ICALENDARTYPE);
    items.ShortDatePattern = TextItem(LOCALE_SSHORTDATE);
    items.TimeSeparator = TextItem(LOCALE_STIME);
    items.DateSeparator = TextItem(LOCALE_SDATE);
    items.AmText = TextItem(LOCALE_S1159);
    items.PmText = TextItem(LOCALE_S2359);
    items.Language = TextItem(LOCALE_SISO639LANGNAME);
    for (LCTYPE month = 0; month < 12; ++month) {
        items.ShortMonthNames[month] = TextItem(LOCALE_SABBREVMONTHNAME1 + month);
        items.LongMonthNames[month] = TextItem(LOCALE_SMONTHNAME1 + month);
    }
    // Windows counts the days from Monday (LOCALE_SDAYNAME1), the clock from Sunday.
    for (LCTYPE day = 0; day < 7; ++day) {
        // Monday, day 0, goes to index 1; Sunday, day 6, to (6 + 1) % 7 = 0.
        items.ShortDayNames[(day + 1) % 7] = TextItem(LOCALE_SABBREVDAYNAME1 + day);
        items.LongDayNames[(day + 1) % 7] = TextItem(LOCALE_SDAYNAME1 + day);
    }
    return items;
}

LocaleFormats ReadUserLocaleFormats() { return LocaleFormatsFrom(ReadLocaleInfoItems()); }
}  // namespace ui
