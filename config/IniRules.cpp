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

// A caller receives the value as a C string, so it ends at a zero byte.
std::string_view UpToZero(std::string_view value) { return value.substr(0, value.find('\0')); }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// A value enclosed in one pair of matching single or double quotes loses that pair.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The section asked for loses its spaces at both ends, as Windows does it; its tabs stay, and the
// key asked for is taken as it is.
std::string_view WithoutOuterSpaces(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

}  // namespace

KeyFinder::KeyFinder(std::string_view section, std::string_view key)
    : section_(WithoutOuterSpaces(section)), key_(key) {}

bool KeyFinder::Feed(std::string_view line) {
    if (settled_) return false;
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') return true;
    if (line.front() == '[') {
        // A header after the wanted section ends it; a later section of the same name is not read.
        if (inSection_) settled_ = true;
        inSection_ = SameName(SectionName(line), section_);
        return !settled_;
    }
    if (inSection_) TakeEntry(line);
    return !settled_;
}

void KeyFinder::TakeEntry(std::string_view line) {
    auto equals = line.find('=');
    if (equals == std::string_view::npos) return;
    if (!SameName(TrimBlanks(line.substr(0, equals)), key_)) return;
    value_ = std::string(UpToZero(Unquoted(TrimBlanks(line.substr(equals + 1)))));
    settled_ = true;
}

}  // namespace config
