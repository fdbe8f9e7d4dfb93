#include "config/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Loaded.h"
#include "base/Report.h"
#include "config/IniRules.h"
#include "config/IniTextDecoder.h"

namespace config {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Says on stderr that a file is over the limit, unless told otherwise.
std::function<void(const std::string&)>& OversizeReporter() {
    static std::function<void(const std::string&)> reporter = [](const std::string& path) {
        ui::Report(path + " is larger than " + std::to_string(kMaxIniFileBytes) +
                   " bytes, the most a configuration file may have; it is read as missing");
    };
    return reporter;
}

void ReportOversize(const std::string& path) {
    if (OversizeReporter()) OversizeReporter()(path);
}

// Only a regular file is read: a directory, a pipe or a device at that path counts as missing,
// and a pipe is opened without blocking so that a read can never hang. So does a file larger
// than the limit, which is reported.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
        struct stat info;
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) Close();
        if (fd_ >= 0 && static_cast<std::uintmax_t>(info.st_size) > kMaxIniFileBytes) {
            Close();
            ReportOversize(path);
        }
    }
    ~ReadOnlyFile() { Close(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // The next bytes; none at the end of the file or when it can no longer be read. A file that
    // grows while it is read is read up to the limit.
    std::string_view Read(std::span<char> buffer) {
        if (left_ == 0) return {};
        buffer = buffer.first(std::min<std::uintmax_t>(buffer.size(), left_));
        ssize_t count;
        do count = read(fd_, buffer.data(), buffer.size());
        while (count < 0 && errno == EINTR);
        if (count <= 0) return {};
        left_ -= static_cast<std::uintmax_t>(count);
        return {buffer.data(), static_cast<std::size_t>(count)};
    }

private:
    void Close() {
        if (fd_ >= 0) close(std::exchange(fd_, -1));
    }

    int fd_;
    std::uintmax_t left_ = kMaxIniFileBytes;
};

using LineTaker = std::function<bool(std::string_view)>;

// Cuts the decoded text into lines. CR, LF and CR LF each end one line, also when the CR and the
// LF arrive in different pieces.
class LineSplitter {
public:
    // Hands the finished lines at the front of `text` to `take` and drops them. The first
    // `searched` characters are known to hold no line end, so a very long line is searched once,
    // not again with every piece of it that arrives. False when `take` wants no more.
    bool TakeFinished(std::string& text, std::size_t searched, const LineTaker& take) {
        std::string_view view = text;
        std::size_t start = 0;
        for (auto end = view.find_first_of("\r\n", searched); end != std::string_view::npos;
             end = view.find_first_of("\r\n", start)) {
            bool secondHalfOfCrLf = afterCr_ && end == start && view[end] == '\n';
            afterCr_ = view[end] == '\r';
            std::string_view line = view.substr(start, end - start);
            start = end + 1;
            if (!secondHalfOfCrLf && !take(line)) return false;
        }
        text.erase(0, start);
        return true;
    }

private:
    bool afterCr_ = false;  // the last line ended with a CR right before the text left
};

ReadListener& Listener() {
    static ReadListener listener;
    return listener;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

bool ForEachLine(const std::string& fileName, const LineTaker& take) {
    ReadOnlyFile file(fileName);
    if (!file.IsOpen()) return false;
    LineSplitter lines;
    IniTextDecoder decoder;
    std::string text;
    auto buffer = std::make_unique_for_overwrite<char[]>(kChunkSize);
    for (auto bytes = file.Read({buffer.get(), kChunkSize}); !bytes.empty();
         bytes = file.Read({buffer.get(), kChunkSize})) {
        std::size_t searched = text.size();
        decoder.Decode(bytes, text);
        if (!lines.TakeFinished(text, searched, take)) return true;
    }
    std::size_t searched = text.size();
    decoder.Finish(text);
    if (lines.TakeFinished(text, searched, take)) take(text);  // the last line needs no line end
    return true;
}

std::string IniValues::ReadString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
    auto asked = std::ranges::find_if(
        found_, [&](const Found& found) { return found.Section == section && found.Key == key; });
    if (asked == found_.end())
        throw std::logic_error(std::string(key) + " of " + std::string(section) + " was not read");
    std::string value = asked->Value.value_or(std::string(WithoutTrailingSpaces(defaultValue)));
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    return value;
}

void ListenToReads(ReadListener listener) { Listener() = std::move(listener); }

void ReportOversizeFilesTo(std::function<void(const std::string& fileName)> reporter) {
    OversizeReporter() = std::move(reporter);
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    const IniKey asked[] = {{section, key}};
    return ReadKeys(asked).ReadString(section, key, defaultValue);
}

IniValues TIniFile::ReadKeys(std::span<const IniKey> keys) const {
    if (Listener())
        for (const IniKey& key : keys) Listener()(fileName_, key.Section, key.Key);
    KeyFinder finder(keys);
    // The finder stops the reading once it has every answer.
    ForEachLine(fileName_, [&finder](std::string_view line) { return finder.Feed(line); });
    IniValues values;
    for (std::size_t index = 0; index < keys.size(); ++index)
        values.found_.push_back(
            {std::string(keys[index].Section), std::string(keys[index].Key), finder.Value(index)});
    return values;
}

}  // namespace config
