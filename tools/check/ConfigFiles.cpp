/*
 * Decides whether the console could read a path, and turns a readable file into numbered, parsed
 * lines that can be searched without opening it again. Inspect gives a state, which WhyUnread
 * words for a finding; Scan is meant for a file whose state is Readable. LineOfSection then
 * compares names in the scanned lines, while LineOfValue replays their raw text through the
 * reader's own finder.
 */
#include "tools/check/ConfigFiles.h"

#include <filesystem>
#include <system_error>

#include "config/ConfigFolder.h"
#include "config/Files.h"
#include "config/IniFile.h"

namespace tools::check {

namespace {

namespace fs = std::filesystem;

// The programs' paths are the system's bytes on Linux and UTF-8 on Windows, which a path made
// from UTF-8 holds on both.
fs::path PathOf(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

}  // namespace

Inspected Inspect(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(PathOf(path), error);
    // The status is that of a link's target, so a link that leads to nothing counts as missing.
    if (!fs::exists(status)) return {FileState::Missing};
    // The console follows links within the folder only.
    const std::string folder = config::RealFolder(config::ConfigFolder()) + config::kSeparator;
    // The separator at the end of the folder matters: with the folder /etc/op, a target
    // /etc/op2/a.ini would otherwise pass as lying inside it.
    if (const std::string target = config::RealFolder(path); !target.starts_with(folder))
        return {FileState::LeadsOut, 0, target};
    if (!fs::is_regular_file(status)) return {FileState::NotRegular};
    const std::uintmax_t size = fs::file_size(PathOf(path), error);
    // A failed file_size returns the largest uintmax_t, so testing the size first would report the
    // file as too large.
    if (error) return {FileState::Unreadable};
    if (size > config::kMaxIniFileBytes) return {FileState::TooLarge, size};
    if (!config::ReadOnlyFile(path).IsOpen()) return {FileState::Unreadable, size};
    return {FileState::Readable, size};
}

std::string WhyUnread(const Inspected& file) {
    switch (file.State) {
        case FileState::Readable: return {};
        case FileState::Missing: return "it is missing";
        case FileState::NotRegular:
            return "it is not a regular file, which the console never reads";
        case FileState::TooLarge:
            return "it is " + std::to_string(file.Size) + " bytes, over the limit of " +
                   std::to_string(config::kMaxIniFileBytes) +
                   ", so the console reads it as missing";
        case FileState::Unreadable: return "it cannot be opened for reading";
        case FileState::LeadsOut:
            return "it is a link to " + file.Target +
                   ", out of the configuration folder, which the console reads as missing";
    }
    return {};
}

ScannedFile Scan(const std::string& path, const std::string& display) {
    ScannedFile file{path, display, {}};
    int number = 0;
    config::ForEachLine(path, [&file, &number](std::string_view text) {
        config::IniLine line = config::ParseLine(text);
        // Lines that are neither section nor entry are kept too, as LineOfValue feeds the finder
        // from this list.
        file.Lines.push_back({++number, line.What, std::string(line.Name), std::string(line.Value),
                              std::string(text)});
        return true;
    });
    return file;
}

std::optional<int> LineOfSection(const ScannedFile& file, const std::string& section) {
    for (const ScannedLine& line : file.Lines)
        if (line.What == config::IniLine::Kind::Section && config::SameName(line.Name, section))
            return line.Number;
    return std::nullopt;
}

std::optional<int> LineOfValue(const ScannedFile& file, const std::string& section,
                               const std::string& key) {
    // The reader's own finder, fed line by line, says when the value is found.
    const config::IniKey asked[] = {{section, key}};
    config::KeyFinder finder(asked);
    // The finder carries its state from line to line, so they go in from the first, in file order.
    // The line after which it first holds a value is the one that gave it.
    for (const ScannedLine& line : file.Lines) {
        finder.Feed(line.Text);
        if (finder.Value(0)) return line.Number;
    }
    return std::nullopt;
}

}  // namespace tools::check
