/*
 * Writes dates and times by a format string, builds such formats from the locale's settings, and
 * moves a time by a number of seconds. FormatDateTime walks the format once, left to right: quoted
 * text is copied, markers and separators are replaced, and runs of a letter go to ElementWriter.
 * Whether hours count to twelve is settled before that walk, since the marker may stand behind the
 * hour. SecondsLater turns a date into a count of days and back, for which DaysFromCivil and
 * CivilFromDays must stay exact inverses.
 */
#include "locale/FormatDateTime.h"

#include <optional>

#include "locale/EraCalendar.h"

namespace ui {

namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

constexpr bool IsQuote(char c) { return c == '\'' || c == '"'; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (Lower(text[i]) != lowerPrefix[i]) return false;
    return true;
}

// Replaces every occurrence of `lowerFrom` (compared without regard to case), left to right.
std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view lowerFrom,
                                   std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (StartsWithIgnoringCase(text.substr(i), lowerFrom)) {
            // The text put in is not searched again, so replacing "gg" by "ggg" comes to an end.
            out += to;
            i += lowerFrom.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

struct Quoted {
    std::string_view Text;  // without the quotes
    std::size_t End;        // just past the closing quote
};

// An unclosed quote runs to the end of the format.
Quoted QuotedAt(std::string_view format, std::size_t open) {
    // Only the kind of quote that opened can close, so an apostrophe may stand between double
    // quotes.
    std::size_t close = format.find(format[open], open + 1);
    if (close == std::string_view::npos) return {format.substr(open + 1), format.size()};
    return {format.substr(open + 1, close - open - 1), close + 1};
}

// Skips quoted text, so the word "ampm" inside quotes does not switch the hours to twelve.
bool HoldsAmPm(std::string_view format) {
    for (std::size_t i = 0; i < format.size();) {
        if (IsQuote(format[i])) {
            i = QuotedAt(format, i).End;
        } else {
            if (StartsWithIgnoringCase(format.substr(i), "ampm")) return true;
            ++i;
        }
    }
    return false;
}

// Case does not break a run: "Mmm" counts as three. `start` must lie inside the format.
std::size_t RunLength(std::string_view format, std::size_t start) {
    std::size_t end = start + 1;
    while (end < format.size() && Lower(format[end]) == Lower(format[start])) ++end;
    return end - start;
}

std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    // The width is a minimum: 7 at width 2 gives "07", while 123 stays whole.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string SeparatorOr(char c, const LocaleFormats& locale) {
    if (c == '/') return locale.DateSeparator;
    if (c == ':') return locale.TimeSeparator;
    return std::string(1, c);
}

// Holds references to the date and the locale, so it must not outlive either.
struct ElementWriter {
    const LocalDateTime& When;
    const LocaleFormats& Locale;
    bool TwelveHour;

    // The text of a run of `letter` (lower case), or nothing when the letter means nothing.
    std::optional<std::string> operator()(char letter, std::size_t run, bool afterHour) const {
        std::size_t width = run >= 2 ? 2 : 1;
        switch (letter) {
            case 'h': return Padded(TwelveHour ? TwelveHourOf(When.Hour) : When.Hour, width);
            case 's': return Padded(When.Second, width);
            case 'm':
                // Three letters or more are a month's name, even right after an hour.
                if (run >= 3)
                    return NameOf(Locale.ShortMonthNames, Locale.LongMonthNames, When.Month - 1,
                                  run);
                return Padded(afterHour ? When.Minute : When.Month, width);
            case 'd':
                if (run >= 3)
                    return NameOf(Locale.ShortDayNames, Locale.LongDayNames, When.DayOfWeek, run);
                return Padded(When.Day, width);
            // One letter gives two digits as well: 2005 is "05" for both "y" and "yy".
            case 'y': return run >= 3 ? Padded(When.Year, 4) : Padded(When.Year % 100, 2);
            case 'g': {
                Era era = EraOf(Locale.CalendarType, When);
                return std::string(run >= 2 ? era.Name : era.Abbreviation);
            }
            case 'e': return Padded(EraOf(Locale.CalendarType, When).Year, width);
            default: return std::nullopt;
        }
    }

    static int TwelveHourOf(int hour) {
        int onDial = hour % 12;
        // Midnight and noon both show as 12, and 13 shows as 1.
        return onDial == 0 ? 12 : onDial;
    }

    template <std::size_t N>
    static std::string NameOf(const std::array<std::string, N>& shortNames,
                              const std::array<std::string, N>& longNames, int index,
                              std::size_t run) {
        return run >= 4 ? longNames[index] : shortNames[index];
    }
};

constexpr long long kSecondsPerDay = 86400;

// Rounds down where plain division rounds towards zero: -1 by 7 gives -1, not 0. This holds for a
// positive `b` only.
constexpr long long FloorDivide(long long a, long long b) { return a / b - (a % b < 0 ? 1 : 0); }

// Days since 1970-01-01 in the proleptic Gregorian calendar, counted in eras of 400 years that
// begin on March the 1st, so that the leap day ends an era's year.
constexpr long long DaysFromCivil(long long year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, with March as month 0.
    year -= month <= 2;
    const long long era = FloorDivide(year, 400);
    const long long yearOfEra = year - era * 400;
    // The fraction gives the days before each month, counted from March: 0, 31, 61 and 92 for
    // March to June.
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 2000-03-01 the era is 5 and dayOfEra 0, hence 730485 - 719468 = 11017.
    return era * 146097 + dayOfEra - 719468;
}

LocalDateTime CivilFromDays(long long sinceEpoch) {
    // 1970-01-01 was a Thursday.
    const long long fromThursday = sinceEpoch + 4;
    // Sunday is 0, which the order of the day names must match. Day 0 gives 4; day -5 gives -1 + 7
    // = 6, a Saturday.
    const int dayOfWeek = static_cast<int>(fromThursday - FloorDivide(fromThursday, 7) * 7);
    const long long days = sinceEpoch + 719468;
    const long long era = FloorDivide(days, 146097);
    const long long dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 of an era, its first February the
    // 29th, would otherwise land in year 4; less one it is 1459, which gives year 3.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {.Year = static_cast<int>(yearOfEra + era * 400 + (month <= 2)),
            .Month = month,
            .Day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1),
            .DayOfWeek = dayOfWeek};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2000, 3, 1) == 11017);

}  // namespace

std::string LongTimeFormat(const LocaleFormats& locale) {
    // The marker in the format is also what makes FormatDateTime count the hours to twelve.
    bool marker = !locale.TwentyFourHour;
    std::string format;
    if (marker && locale.MarkerInFront) format += "AMPM ";
    format += locale.LeadingZeroHours ? "hh" : "h";
    format += ":mm:ss";
    if (marker && !locale.MarkerInFront) format += " AMPM";
    return format;
}

std::string ShortDateFormat(const LocaleFormats& locale) {
    const std::string& pattern = locale.ShortDatePattern;
    if (IsEraCalendar(locale.CalendarType)) {
        // Each "y" ends up as an "e", so that the year is counted in the era: "gg yy/mm/dd"
        // becomes "ggg ee/mm/dd".
        std::string era = ReplaceAllIgnoringCase(pattern, "gg", "ggg");
        era = ReplaceAllIgnoringCase(era, "yyyy", "eeee");
        era = ReplaceAllIgnoringCase(era, "yy", "ee");
        return ReplaceAllIgnoringCase(era, "y", "e");
    }
    if (!locale.ChineseJapaneseKorean) return pattern;
    // Only the letters go and the text around them stays: "gyyyy/m/d" becomes "yyyy/m/d".
    std::string withoutEra;
    for (char c : pattern)
        if (Lower(c) != 'g') withoutEra += c;
    return withoutEra;
}

std::string FormatDateTime(std::string_view format, const LocalDateTime& when,
                           const LocaleFormats& locale) {
    const ElementWriter element{when, locale, HoldsAmPm(format)};
    std::string out;
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        if (IsQuote(c)) {
            Quoted quoted = QuotedAt(format, i);
            out += quoted.Text;
            i = quoted.End;
        } else if (StartsWithIgnoringCase(format.substr(i), "ampm")) {
            out += when.Hour < 12 ? locale.AmText : locale.PmText;
            afterHour = false;
            i += 4;
        } else if (!IsLetter(c)) {
            out += SeparatorOr(c, locale);
            ++i;
        } else if (std::size_t run = RunLength(format, i);
                   auto text = element(Lower(c), run, afterHour)) {
            out += *text;
            // Separators and quoted text leave this set, so the "mm" of "h:mm" is minutes. Any
            // other element clears it: in "h:s:m" the "m" is the month.
            afterHour = Lower(c) == 'h';
            i += run;
        } else {
            out += c;
            afterHour = false;
            ++i;
        }
    }
    return out;
}

LocalDateTime SecondsLater(const LocalDateTime& time, long long seconds) {
    // Months beyond the year's carry into the year; days, hours, minutes and seconds beyond
    // theirs carry through the count of seconds.
    const long long months = time.Year * 12LL + (time.Month - 1);
    // DaysFromCivil needs a month from 1 to 12: month 13 of 2023 becomes January 2024, and month 0
    // becomes December 2022.
    const long long year = FloorDivide(months, 12);
    const int month = static_cast<int>(months - year * 12) + 1;
    // Days are added to the first of the month, so April the 31st comes out as May the 1st.
    const long long total = (DaysFromCivil(year, month, 1) + time.Day - 1) * kSecondsPerDay +
                            time.Hour * 3600LL + time.Minute * 60LL + time.Second + seconds;
    const long long days = FloorDivide(total, kSecondsPerDay);
    // Rounding down keeps this between 0 and 86399, also before 1970: a total of -1 is day -1 at
    // 23:59:59.
    const long long inDay = total - days * kSecondsPerDay;
    LocalDateTime later = CivilFromDays(days);
    later.Hour = static_cast<int>(inDay / 3600);
    later.Minute = static_cast<int>(inDay / 60 % 60);
    later.Second = static_cast<int>(inDay % 60);
    return later;
}

}  // namespace ui
