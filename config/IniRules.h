#pragma once
// The rules by which one value is found in the text of an INI file, line by line. They follow the
// way Windows reads a private profile, because the files are often written there.
#include <optional>
#include <string>
#include <string_view>

namespace config {

// What one line of an INI file is, by the reading rules.
struct IniLine {
    enum class Kind { Nothing, Section, Entry };  // Nothing: blank, comment or not a key
    Kind What = Kind::Nothing;
    std::string_view Name;   // the section's name, or the entry's key
    std::string_view Value;  // an entry's value, as a read gives it (before its length is cut)
};
IniLine ParseLine(std::string_view line);

// Whether two section or key names are the same name to the reader.
bool SameName(std::string_view a, std::string_view b);

// Watches the lines of one file pass by and keeps the value of one key of one section. Only the
// first section of that name is searched, and within it the first line with the key wins. Spaces
// around the section name asked for do not count; the key name asked for counts as given.
class KeyFinder {
public:
    KeyFinder(std::string_view section, std::string_view key);

    // Takes the next line, without its line end. Returns false once the answer is settled, so
    // that the rest of the file need not be read.
    bool Feed(std::string_view line);

    // The value of the key, or nothing when it was not (yet) found.
    const std::optional<std::string>& Value() const { return value_; }

private:
    std::string section_;
    std::string key_;
    bool inSection_ = false;
    bool settled_ = false;
    std::optional<std::string> value_;
};

}  // namespace config
