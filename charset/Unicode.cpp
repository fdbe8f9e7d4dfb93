/*
 * Decodes single-byte texts through one path, Latin-1 first and then a table for 0x80 to 0x9F, and
 * checks and writes UTF-8 by hand. Utf8OrWindows1252AsUtf8 joins the two: the check decides for
 * the whole text, and only a failed text is decoded and encoded anew.
 */
#include "charset/Unicode.h"

#include <array>

namespace ui {

namespace {

// Windows-1252 is ISO-8859-1 but for 0x80 to 0x9F, where it has typographic characters instead
// of control codes.
constexpr std::array<char32_t, 32> kWindows1252High = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

}  // namespace

std::u32string Latin1ToUnicode(std::string_view text) {
    std::u32string unicode(text.size(), U'\0');
    // Without the cast, a signed char 0xE9 would widen to 0xFFFFFFE9 instead of U+00E9.
    for (std::size_t i = 0; i < text.size(); ++i) unicode[i] = static_cast<unsigned char>(text[i]);
    return unicode;
}

std::u32string Windows1252ToUnicode(std::string_view text) {
    std::u32string unicode = Latin1ToUnicode(text);
    for (char32_t& c : unicode)
        if (c >= 0x80 && c < 0xA0) c = kWindows1252High[c - 0x80];
    return unicode;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks bytes that cannot lead: continuation bytes, 0xC0 and 0xC1 (overlong
        // only), and 0xF5 upward (past U+10FFFF).
        int length = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead's payload bits, 0x0F for length 3: E2 82 AC gives 0x2, 0x82,
        // then 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = c << 6 | (next & 0x3F);
        }
        // Indexed by length. The lead byte alone does not rule out every overlong form: E0 80 80
        // decodes to 0, below 0x800.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf8OrWindows1252AsUtf8(std::string_view text) {
    // One bad byte changes how all the others are read: C3 A9 alone stays "é", but C3 A9 E9
    // becomes "Ã©é".
    if (IsValidUtf8(text)) return std::string(text);
    std::string utf8;
    // Only an estimate: 0x80 becomes the three bytes of U+20AC, and the string grows if needed.
    utf8.reserve(text.size() * 2);
    for (char32_t c : Windows1252ToUnicode(text)) AppendUtf8(utf8, c);
    return utf8;
}

}  // namespace ui
