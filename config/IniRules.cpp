#include "config/IniRules.h"

#include <algorithm>

namespace config {

namespace {

// Space, tab and vertical tab.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Section and key names compare without regard to the case of ASCII letters. Every name the
// console asks for is ASCII, and folding other bytes by the locale would let a Turkish locale
// turn "I" into a dotless i and miss "PANEL1".
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view SectionName(std::string_view header) {
    header.remove_prefix(1);  // the "["
    return TrimBlanks(header.substr(0, header.find(']')));
}

std::string_view WithoutSurroundingSpaces(std::string_view name) {
    auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// A caller receives the value as a C string, so it ends at a zero byte.
std::string_view UpToZero(std::string_view value) { return value.substr(0, value.find('\0')); }

// A value enclosed in one pair of matching single or double quotes loses that pair.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

IniLine ParseLine(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') return {};
    if (line.front() == '[') return {.What = IniLine::Kind::Section, .Name = SectionName(line)};
    auto equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return {.What = IniLine::Kind::Entry,
            .Name = TrimBlanks(line.substr(0, equals)),
            .Value = UpToZero(Unquoted(TrimBlanks(line.substr(equals + 1))))};
}

// The section name asked for loses its spaces (tabs stay), as on Windows; the key name asked for
// is compared as given.
KeyFinder::KeyFinder(std::string_view section, std::string_view key)
    : section_(WithoutSurroundingSpaces(section)), key_(key) {}

bool KeyFinder::Feed(std::string_view text) {
    if (settled_) return false;
    IniLine line = ParseLine(text);
    if (line.What == IniLine::Kind::Section) {
        // A header after the wanted section ends it; a later section of the same name is not read.
        if (inSection_) settled_ = true;
        inSection_ = SameName(line.Name, section_);
    } else if (line.What == IniLine::Kind::Entry && inSection_ && SameName(line.Name, key_)) {
        value_ = std::string(line.Value);
        settled_ = true;
    }
    return !settled_;
}

}  // namespace config
