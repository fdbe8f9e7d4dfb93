#pragma once
// The rules by which one value is found in the text of an INI file, line by line. They follow the
// way Windows reads a private profile, because the files are often written there.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A key asked for, with the section it is asked in.
struct IniKey {
    std::string_view Section;
    std::string_view Key;
};

// Watches the lines of one file pass by and keeps the values of the keys asked for. For each,
// only the first section of its name is searched, and within it the first line with the key wins.
// Spaces around the section name asked for do not count; the key name asked for counts as given.
class KeyFinder {
public:
    explicit KeyFinder(std::span<const IniKey> keys);

    // Takes the next line, without its line end. Returns false once every answer is settled, so
    // that the rest of the file need not be read.
    bool Feed(std::string_view line);

    // The value of the `index`th key asked for, or nothing when it was not (yet) found.
    const std::optional<std::string>& Value(std::size_t index) const {
        return wanted_[index].Value;
    }

private:
    enum class Stage { Before, Inside, After };  // of the first section of the wanted name
    struct Wanted {
        std::string Section;
        std::string Key;
        Stage Where = Stage::Before;
        std::optional<std::string> Value;
        bool Settled() const { return Value || Where == Stage::After; }
    };

    void TakeHeader(std::string_view name);
    void TakeEntry(std::string_view key, std::string_view value);
    bool AllSettled() const;

    std::vector<Wanted> wanted_;
};

}  // namespace config
