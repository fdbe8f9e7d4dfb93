/*
 * Turns the raw locale items into the clock's settings. It starts from a default LocaleFormats and
 * overwrites only what the items supply, so a partly filled set of items still gives a usable
 * result.
 */
#include "locale/LocaleInfo.h"

namespace ui {

namespace {

void ReadText(const std::string& text, std::string& out) {
    // An empty text leaves the default in `out`, so `out` must already hold it.
    if (!text.empty()) out = text;
}

template <std::size_t N>
void ReadNames(const std::array<std::string, N>& names, std::array<std::string, N>& out) {
    // Each name falls back by itself; one missing month does not discard the others.
    for (std::size_t i = 0; i < N; ++i) ReadText(names[i], out[i]);
}

bool IsChineseJapaneseKorean(const std::string& language) {
    return language == "zh" || language == "ja" || language == "ko";
}

}  // namespace

LocaleFormats LocaleFormatsFrom(const LocaleInfoItems& items) {
    LocaleFormats out;
    out.LeadingZeroHours = items.LeadingZeroHours.value_or(0) != 0;
    out.TwentyFourHour = items.TimeFormat.value_or(0) != 0;
    out.MarkerInFront = items.MarkerPosition.value_or(0) != 0;
    // A missing calendar type keeps the default 1, not 0.
    if (items.CalendarType) out.CalendarType = *items.CalendarType;
    ReadText(items.ShortDatePattern, out.ShortDatePattern);
    ReadText(items.TimeSeparator, out.TimeSeparator);
    ReadText(items.DateSeparator, out.DateSeparator);
    ReadText(items.AmText, out.AmText);
    ReadText(items.PmText, out.PmText);
    ReadNames(items.ShortMonthNames, out.ShortMonthNames);
    ReadNames(items.LongMonthNames, out.LongMonthNames);
    ReadNames(items.ShortDayNames, out.ShortDayNames);
    ReadNames(items.LongDayNames, out.LongDayNames);
    out.ChineseJapaneseKorean = IsChineseJapaneseKorean(items.Language);
    return out;
}

}  // namespace ui
