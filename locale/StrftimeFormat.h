#pragma once
// strftime formats, as POSIX locales write their time and date forms, split into literal text and
// conversions.
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct StrftimePiece {
    char Conversion = 0;  // the conversion letter, 0 for literal text
    char Flag = 0;        // a padding or case flag ('-', '_', '0', '^', '#', '+'), 0 for none
    std::string Literal;

    bool IsLiteral() const { return Conversion == 0; }
    friend bool operator==(const StrftimePiece&, const StrftimePiece&) = default;
};

// The locale's own forms that %X, %r and %x stand for.
struct StrftimeForms {
    std::string_view TimeFormat;      // %X
    std::string_view TimeFormatAmPm;  // %r
    std::string_view DateFormat;      // %x
};

// Splits `format` into pieces. The composite conversions (%T, %R, %r, %D, %F, %X, %x) are expanded
// as glibc does; widths and the E and O modifiers are dropped; "%%", "%n" and "%t" become text, and
// neighbouring texts are merged into one piece. A composite nested too deep, as in a form that
// names itself, stays a conversion.
std::vector<StrftimePiece> ParseStrftime(std::string_view format, const StrftimeForms& forms);

}  // namespace ui
