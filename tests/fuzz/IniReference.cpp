/*
 * Finds one INI value in a few plain steps: the bytes become ASCII or raw text, the text is split
 * into lines, the lines are searched for the section and then the key, and the value or the
 * default is trimmed and cut to length. The string views handed from step to step point into the
 * one text string that ReadString holds, so that string must outlive them. Only the final result
 * is copied out.
 */
#include "tests/fuzz/IniReference.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ini_reference {

namespace {

// One less than the caller's buffer of 2048, which leaves room for the terminating zero.
constexpr std::size_t kMaxLength = 2047;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

std::string_view Trim(std::string_view text, bool (*isTrimmed)(char)) {
    std::size_t first = 0;
    while (first < text.size() && isTrimmed(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && isTrimmed(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string_view TrimBlanks(std::string_view text) { return Trim(text, IsBlank); }
// Used for the section asked for. A tab at its edge stays, and as HeaderName strips tabs, such a
// name matches no header.
std::string_view TrimSpaces(std::string_view text) {
    return Trim(text, [](char c) { return c == ' '; });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// UTF-16LE shown in ASCII: a code unit below 128 is that character, anything else (a surrogate
// pair counting as one) is "?". An odd last byte is no character.
std::string Utf16ToAscii(std::string_view bytes) {
    std::vector<unsigned> units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<unsigned char>(bytes[i]) |
                        static_cast<unsigned char>(bytes[i + 1]) << 8);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The size check lets a high surrogate end the text without a read past the units; alone
        // it gives one "?". The units 0041 D83D DE00 give "A?".
        bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
                    units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        if (pair) ++i;
        text += units[i] < 0x80 && !pair ? static_cast<char>(units[i]) : '?';
    }
    return text;
}

std::string TextOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToAscii(bytes.substr(2));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::string(bytes);
}

// Every CR and every LF ends a line; CR LF leaves an empty line between them, which reads as
// nothing.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // Whatever follows the last line end is a line too, even when empty, so the result holds at
    // least one line.
    lines.push_back(text.substr(start));
    return lines;
}

bool IsHeader(std::string_view line) {
    line = TrimBlanks(line);
    return !line.empty() && line[0] == '[';
}

// Needs a line that IsHeader accepts, since substr(1) throws on an empty one. Without a "]" the
// rest of the line is the name.
std::string_view HeaderName(std::string_view line) {
    line = TrimBlanks(line).substr(1);
    std::size_t close = line.find(']');
    if (close != std::string_view::npos) line = line.substr(0, close);
    return TrimBlanks(line);
}

// Only the first section of that name is searched, up to the next header of whatever name. "key="
// gives an empty value, not nullopt, so the default is not used for it.
std::optional<std::string_view> ValueIn(const std::vector<std::string_view>& lines,
                                        std::string_view section, std::string_view key) {
    section = TrimSpaces(section);
    std::size_t i = 0;
    while (i < lines.size() &&
           !(IsHeader(lines[i]) && SameIgnoringCase(HeaderName(lines[i]), section)))
        ++i;
    if (i == lines.size()) return std::nullopt;
    for (++i; i < lines.size() && !IsHeader(lines[i]); ++i) {
        std::string_view line = TrimBlanks(lines[i]);
        if (line.empty() || line[0] == ';') continue;
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (SameIgnoringCase(TrimBlanks(line.substr(0, equals)), key))
            return TrimBlanks(line.substr(equals + 1));
    }
    return std::nullopt;
}

// Takes off one matching pair. The size check keeps a lone quote, which is both first and last
// character, as it is.
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ReadString(std::string_view fileBytes, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    std::string text = TextOf(fileBytes);
    // The vector of lines ends with this statement, but the view found points into text and stays
    // valid.
    std::optional<std::string_view> found = ValueIn(LinesOf(text), section, key);
    std::string_view result = found ? WithoutQuotes(*found) : WithoutTrailingSpaces(defaultValue);
    // The caller gets a C string in a buffer of 2048 characters.
    result = result.substr(0, result.find('\0'));
    return std::string(result.substr(0, kMaxLength));
}

}  // namespace ini_reference
