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

// The section names asked for lose their spaces (tabs stay), as on Windows; the key names asked
// for are compared as given.
KeyFinder::KeyFinder(std::span<const IniKey> keys) {
    for (const IniKey& key : keys)
        wanted_.push_back({.Section = std::string(WithoutSurroundingSpaces(key.Section)),
                           .Key = std::string(key.Key)});
}

bool KeyFinder::Feed(std::string_view text) {
    IniLine line = ParseLine(text);
    if (line.What == IniLine::Kind::Section)
        TakeHeader(line.Name);
    else if (line.What == IniLine::Kind::Entry)
        TakeEntry(line.Name, line.Value);
    return !AllSettled();
}

// A header after a wanted section ends it; a later section of the same name is not read.
void KeyFinder::TakeHeader(std::string_view name) {
    for (Wanted& wanted : wanted_) {
        if (wanted.Where == Stage::Inside)
            wanted.Where = Stage::After;
        else if (wanted.Where == Stage::Before && SameName(name, wanted.Section))
            wanted.Where = Stage::Inside;
    }
}

void KeyFinder::TakeEntry(std::string_view key, std::string_view value) {
    for (Wanted& wanted : wanted_)
        if (wanted.Where == Stage::Inside && !wanted.Value && SameName(key, wanted.Key))
            wanted.Value = std::string(value);
}

bool KeyFinder::AllSettled() const {
    return std::ranges::all_of(wanted_, [](const Wanted& wanted) { return wanted.Settled(); });
}

}  // namespace config
