/*
 * Splits a strftime format into literal texts and conversions. Parse walks the format from one
 * percent sign to the next, turns %%, %n and %t into text, and calls itself on the form behind a
 * composite conversion. All levels append to one list, so text merges across the borders of nested
 * forms. The pieces own their text and do not depend on the format afterwards.
 */
#include "locale/StrftimeFormat.h"

#include <optional>

namespace ui {

namespace {

// Deeper than any honest locale nests its forms; reached only by a form that names itself.
constexpr int kMaxNesting = 4;

constexpr std::string_view kFlags = "-_0^#+";

// Keeps two literal pieces from ever standing side by side: "a%%b" gives the single piece "a%b".
// PosixLocale's search for separators by position relies on this.
void AppendLiteral(std::vector<StrftimePiece>& pieces, std::string_view text) {
    if (text.empty()) return;
    if (!pieces.empty() && pieces.back().IsLiteral())
        pieces.back().Literal += text;
    else
        pieces.push_back({0, 0, std::string(text)});
}

// The views point to string literals or to the caller's forms, so they stay valid during the
// recursion.
std::optional<std::string_view> Expansion(char conversion, const StrftimeForms& forms) {
    switch (conversion) {
        case 'T': return "%H:%M:%S";
        case 'R': return "%H:%M";
        case 'D': return "%m/%d/%y";
        case 'F': return "%Y-%m-%d";
        case 'X': return forms.TimeFormat;
        case 'x': return forms.DateFormat;
        // glibc's own form where the locale has no 12-hour form
        case 'r': return forms.TimeFormatAmPm.empty() ? "%I:%M:%S %p" : forms.TimeFormatAmPm;
        default: return std::nullopt;
    }
}

std::optional<std::string_view> TextOf(char conversion) {
    switch (conversion) {
        case '%': return "%";
        case 'n': return "\n";
        case 't': return "\t";
        default: return std::nullopt;
    }
}

void Parse(std::string_view format, const StrftimeForms& forms, int nesting,
           std::vector<StrftimePiece>& pieces) {
    std::size_t i = 0;
    while (i < format.size()) {
        std::size_t percent = format.find('%', i);
        // With no percent sign left, the count is larger than the rest, and substr cuts it to the
        // end of the format.
        AppendLiteral(pieces, format.substr(i, percent - i));
        if (percent == std::string_view::npos) return;
        i = percent + 1;
        // Of several flags the last one counts. A leading 0 is taken as a flag here, before the
        // width digits are skipped.
        char flag = 0;
        while (i < format.size() && kFlags.find(format[i]) != std::string_view::npos)
            flag = format[i++];
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        while (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
        // An unfinished conversion at the end, such as "%-", is kept as text from its percent sign
        // on.
        if (i == format.size()) {
            AppendLiteral(pieces, format.substr(percent));
            return;
        }
        char conversion = format[i++];
        if (auto text = TextOf(conversion)) {
            AppendLiteral(pieces, *text);
        } else if (auto expansion = Expansion(conversion, forms);
                   expansion && nesting < kMaxNesting) {
            // A time form that is just "%X" expands four times; at nesting 4 the X is stored as a
            // conversion and the recursion ends.
            Parse(*expansion, forms, nesting + 1, pieces);
        } else {
            pieces.push_back({conversion, flag, {}});
        }
    }
}

}  // namespace

std::vector<StrftimePiece> ParseStrftime(std::string_view format, const StrftimeForms& forms) {
    std::vector<StrftimePiece> pieces;
    Parse(format, forms, 0, pieces);
    return pieces;
}

}  // namespace ui
