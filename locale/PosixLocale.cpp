/*
 * Derives the clock's settings from the process's LC_TIME locale. ReadPosixLocaleItems copies the
 * nl_langinfo texts, and LocaleFormatsFrom splits the time and date forms with ParseStrftime and
 * reads the hour style, separators, marker position and date pattern from the pieces. Whatever a
 * form does not tell keeps the default of LocaleFormats. The program must have chosen its locale
 * with setlocale beforehand, or the items are those of the "C" locale.
 */
#include "locale/PosixLocale.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <optional>
#include <vector>

#include "locale/StrftimeFormat.h"
#include "locale/UserLocale.h"

namespace ui {

namespace {

using Pieces = std::vector<StrftimePiece>;

constexpr bool IsHour(char c) { return c == 'H' || c == 'k' || c == 'I' || c == 'l'; }

constexpr bool IsMarker(char c) { return c == 'p' || c == 'P'; }

// Gives the index of the first match. Literal pieces carry conversion 0, which neither IsHour nor
// IsMarker accepts.
template <typename Predicate>
std::optional<std::size_t> FindConversion(const Pieces& pieces, Predicate matches) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (matches(pieces[i].Conversion)) return i;
    return std::nullopt;
}

// The formatter has no padding with blanks, so "_" counts as no padding, just like "-".
bool Unpadded(const StrftimePiece& piece) { return piece.Flag == '-' || piece.Flag == '_'; }

// %H and %I pad with zeros, %k and %l with blanks; the flags override either.
bool PadsWithZero(const StrftimePiece& hour) {
    if (hour.Flag == '0') return true;
    return !Unpadded(hour) && (hour.Conversion == 'H' || hour.Conversion == 'I');
}

// The text before the conversion `next` at `at`, if the pieces hold it there.
const std::string* LiteralBefore(const Pieces& pieces, std::size_t at, char next) {
    if (at + 1 >= pieces.size() || !pieces[at].IsLiteral()) return nullptr;
    return pieces[at + 1].Conversion == next ? &pieces[at].Literal : nullptr;
}

// Our long time format has one separator for both places, so a locale that parts hours and
// minutes differently from minutes and seconds (as with unit signs) keeps the default.
std::optional<std::string> TimeSeparatorAfter(const Pieces& pieces, std::size_t hour) {
    const std::string* afterHour = LiteralBefore(pieces, hour + 1, 'M');
    if (!afterHour) return std::nullopt;
    const std::string* afterMinute = LiteralBefore(pieces, hour + 3, 'S');
    // A form without seconds directly after the minutes has nothing to contradict the first
    // separator, so that one is taken.
    if (afterMinute && *afterMinute != *afterHour) return std::nullopt;
    return *afterHour;
}

// For "%I:%M:%S %p" this gives the 12-hour clock, leading zeros and ":". A form without an hour
// changes nothing.
void ReadTimeForm(const Pieces& time, LocaleFormats& out) {
    auto hour = FindConversion(time, IsHour);
    if (!hour) return;
    out.TwentyFourHour = time[*hour].Conversion == 'H' || time[*hour].Conversion == 'k';
    out.LeadingZeroHours = PadsWithZero(time[*hour]);
    if (auto separator = TimeSeparatorAfter(time, *hour)) out.TimeSeparator = *separator;
}

// Compares places in the piece list: in "%p %I:%M" the marker is piece 0 and the hour piece 2, so
// the marker is in front. Both must be present, or the default stays.
void ReadMarkerPosition(const Pieces& twelveHour, LocaleFormats& out) {
    auto marker = FindConversion(twelveHour, IsMarker);
    auto hour = FindConversion(twelveHour, IsHour);
    if (marker && hour) out.MarkerInFront = *marker < *hour;
}

// Translates one conversion into the formatter's letters; nothing means that it has no counterpart
// there.
std::optional<std::string> DateElement(const StrftimePiece& piece) {
    switch (piece.Conversion) {
        case 'd': return Unpadded(piece) ? "d" : "dd";
        // %e pads with a blank by itself, so only the "0" flag makes it two digits.
        case 'e': return piece.Flag == '0' ? "dd" : "d";
        case 'm': return Unpadded(piece) ? "M" : "MM";
        case 'y': return "yy";
        case 'Y': return "yyyy";
        case 'b':
        case 'h': return "MMM";
        case 'B': return "MMMM";
        case 'a': return "ddd";
        case 'A': return "dddd";
        default: return std::nullopt;
    }
}

// The text that parts every two neighbouring conversions, when it is always the same.
std::optional<std::string> CommonSeparator(const Pieces& date) {
    std::optional<std::string> separator;
    for (std::size_t i = 1; i < date.size(); ++i) {
        // Two conversions that touch have no text between them, so no single separator can hold
        // for the whole date.
        if (!date[i - 1].IsLiteral() && !date[i].IsLiteral()) return std::nullopt;
        // Text before the first conversion or after the last parts nothing and is left out of the
        // comparison: "%d.%m.%Y." still has the separator ".".
        if (!date[i].IsLiteral() || i + 1 == date.size()) continue;
        if (separator && *separator != date[i].Literal) return std::nullopt;
        separator = date[i].Literal;
    }
    return separator;
}

bool MeansSomethingInFormats(char c) {
    // Setting this bit turns ASCII capitals into small letters and moves no other character into
    // the range a to z.
    char lower = static_cast<char>(c | 0x20);
    return (lower >= 'a' && lower <= 'z') || c == '\'' || c == '"' || c == '/' || c == ':';
}

// Locale text as the formatter writes it unchanged: quoted where it would otherwise be read as
// elements or separators. A quote character is itself quoted with the other kind.
std::string AsFormatText(std::string_view text) {
    // Plain text such as ". " or "-" goes into the pattern without quotes.
    if (std::none_of(text.begin(), text.end(), MeansSomethingInFormats)) return std::string(text);
    std::string out;
    bool open = false;
    for (char c : text) {
        bool quote = c == '\'' || c == '"';
        // Single quotes must be open for ordinary characters and closed for a quote character, so
        // a mismatch toggles them. The text d'a becomes 'd'"'"'a': the d in single quotes, the
        // apostrophe in double quotes, then the a in single quotes again.
        if (quote == open) {
            out += '\'';
            open = !open;
        }
        out += quote ? (c == '\'' ? "\"'\"" : "'\"'") : std::string(1, c);
    }
    if (open) out += '\'';
    return out;
}

// Builds the pattern apart and stores it only when every piece could be translated, so a form that
// fails halfway leaves both the default pattern and its separator. "%d.%m.%Y" becomes "dd/MM/yyyy"
// with the date separator ".".
void ReadDateForm(const Pieces& date, LocaleFormats& out) {
    if (date.empty()) return;
    std::optional<std::string> separator = CommonSeparator(date);
    std::string pattern;
    for (const StrftimePiece& piece : date) {
        if (piece.IsLiteral()) {
            // Without a common separator the comparison is false for every text, and each one is
            // written into the pattern as itself.
            pattern += piece.Literal == separator ? "/" : AsFormatText(piece.Literal);
        } else if (auto element = DateElement(piece)) {
            pattern += *element;
        } else {
            return;  // a conversion the pattern letters cannot express: the default stays
        }
    }
    out.ShortDatePattern = pattern;
    if (separator) out.DateSeparator = *separator;
}

template <std::size_t N>
void ReadNames(const std::array<std::string, N>& names, std::array<std::string, N>& out) {
    for (std::size_t i = 0; i < N; ++i)
        if (!names[i].empty()) out[i] = names[i];
}

void ReadText(const std::string& text, std::string& out) {
    if (!text.empty()) out = text;
}

// Takes the language from the front of the name, so "ja_JP.UTF-8" gives "ja"; a name without any
// of these marks is used whole.
bool IsChineseJapaneseKorean(std::string_view localeName) {
    std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    return language == "zh" || language == "ja" || language == "ko";
}

}  // namespace

LocaleFormats LocaleFormatsFrom(const PosixLocaleItems& items) {
    // The forms hold views into `items`, which outlives the parsing done here.
    StrftimeForms forms{items.TimeFormat, items.TimeFormatAmPm, items.DateFormat};
    LocaleFormats out;
    Pieces time = ParseStrftime(items.TimeFormat, forms);
    ReadTimeForm(time, out);
    // A marker in the usual time form settles the position; otherwise the separate 12-hour form is
    // asked. If that is empty too, it yields no pieces and the default stays.
    if (FindConversion(time, IsMarker))
        ReadMarkerPosition(time, out);
    else
        ReadMarkerPosition(ParseStrftime(items.TimeFormatAmPm, forms), out);
    ReadDateForm(ParseStrftime(items.DateFormat, forms), out);
    ReadText(items.AmText, out.AmText);
    ReadText(items.PmText, out.PmText);
    ReadNames(items.ShortMonthNames, out.ShortMonthNames);
    ReadNames(items.LongMonthNames, out.LongMonthNames);
    ReadNames(items.ShortDayNames, out.ShortDayNames);
    ReadNames(items.LongDayNames, out.LongDayNames);
    // The calendar type has no source among these items and keeps its default.
    out.ChineseJapaneseKorean = IsChineseJapaneseKorean(items.LocaleName);
    return out;
}

// nl_langinfo may reuse its buffer on a later call, so each text is copied into a string at once.
PosixLocaleItems ReadPosixLocaleItems() {
    // The constants are listed one by one because POSIX does not promise that their values are
    // consecutive.
    constexpr std::array<nl_item, 12> kShortMonths{ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                   ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                   ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    constexpr std::array<nl_item, 12> kLongMonths{MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                                  MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    constexpr std::array<nl_item, 7> kShortDays{ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                                ABDAY_5, ABDAY_6, ABDAY_7};
    constexpr std::array<nl_item, 7> kLongDays{DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};

    PosixLocaleItems items;
    // A null locale argument only asks for the name and changes nothing.
    const char* name = std::setlocale(LC_TIME, nullptr);
    items.LocaleName = name ? name : "";
    items.TimeFormat = nl_langinfo(T_FMT);
    items.TimeFormatAmPm = nl_langinfo(T_FMT_AMPM);
    items.DateFormat = nl_langinfo(D_FMT);
    items.AmText = nl_langinfo(AM_STR);
    items.PmText = nl_langinfo(PM_STR);
    for (std::size_t i = 0; i < 12; ++i) {
        items.ShortMonthNames[i] = nl_langinfo(kShortMonths[i]);
        items.LongMonthNames[i] = nl_langinfo(kLongMonths[i]);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        items.ShortDayNames[i] = nl_langinfo(kShortDays[i]);
        items.LongDayNames[i] = nl_langinfo(kLongDays[i]);
    }
    return items;
}

LocaleFormats ReadPosixLocaleFormats() { return LocaleFormatsFrom(ReadPosixLocaleItems()); }

LocaleFormats ReadUserLocaleFormats() { return ReadPosixLocaleFormats(); }

}  // namespace ui
