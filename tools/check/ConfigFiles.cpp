#include "tools/check/ConfigFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "config/ConfigFolder.h"
#include "config/IniFile.h"

namespace tools::check {

namespace {

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : "";
}

}  // namespace

Inspected Inspect(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return {FileState::Missing};
    // The console follows links within the folder only.
    const std::string folder = RealPath(config::ConfigFolder()) + "/";
    if (const std::string target = RealPath(path); !target.starts_with(folder))
        return {FileState::LeadsOut, 0, target};
    if (!S_ISREG(info.st_mode)) return {FileState::NotRegular};
    auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > config::kMaxIniFileBytes) return {FileState::TooLarge, size};
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {FileState::Unreadable, size};
    close(fd);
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
    for (const ScannedLine& line : file.Lines) {
        finder.Feed(line.Text);
        if (finder.Value(0)) return line.Number;
    }
    return std::nullopt;
}

}  // namespace tools::check
