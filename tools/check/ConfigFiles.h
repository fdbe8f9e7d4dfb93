#pragma once
// The files of a configuration folder as the console's reader sees them: whether it can read a
// file at all, and its lines with their numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/IniRules.h"

namespace tools::check {

enum class FileState { Readable, Missing, NotRegular, TooLarge, Unreadable, LeadsOut };

struct Inspected {
    FileState State = FileState::Missing;
    std::uintmax_t Size = 0;
    std::string Target;  // where a link that leads out of the configuration folder leads
};
// A file of the configuration folder.
Inspected Inspect(const std::string& path);
// Why the console reads the file as missing, as the end of a sentence; empty when it can read it.
std::string WhyUnread(const Inspected& file);

struct ScannedLine {
    int Number = 0;
    config::IniLine::Kind What = config::IniLine::Kind::Nothing;
    std::string Name;   // a section's name or an entry's key
    std::string Value;  // an entry's value, whole
    std::string Text;   // the line as the reader sees it
};

struct ScannedFile {
    std::string Path;     // the path the console opens
    std::string Display;  // the path as findings name it
    std::vector<ScannedLine> Lines;
};
// The lines of a readable file.
ScannedFile Scan(const std::string& path, const std::string& display);

// The line of the value that a read of `key` in `section` finds: the first such key in the first
// section of that name. Nothing when the read gives its default.
std::optional<int> LineOfValue(const ScannedFile& file, const std::string& section,
                               const std::string& key);
// The line of the first section of that name; nothing when there is none.
std::optional<int> LineOfSection(const ScannedFile& file, const std::string& section);

}  // namespace tools::check
