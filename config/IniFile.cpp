#include "config/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "config/IniRules.h"
#include "config/IniTextDecoder.h"

namespace config {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Only a regular file is read: a directory, a pipe or a device at that path counts as missing,
// and a pipe is opened without blocking so that a read can never hang.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
        struct stat info;
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) Close();
    }
    ~ReadOnlyFile() { Close(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // The next bytes; none at the end of the file or when it can no longer be read.
    std::string_view Read(std::span<char> buffer) {
        ssize_t count;
        do count = read(fd_, buffer.data(), buffer.size());
        while (count < 0 && errno == EINTR);
        return {buffer.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
    }

private:
    void Close() {
        if (fd_ >= 0) close(std::exchange(fd_, -1));
    }

    int fd_;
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

std::optional<std::string> FindValue(const std::string& fileName, std::string_view section,
                                     std::string_view key) {
    KeyFinder finder(section, key);
    if (!ForEachLine(fileName, [&finder](std::string_view line) { return finder.Feed(line); }))
        return std::nullopt;
    return finder.Value();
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

void ListenToReads(ReadListener listener) { Listener() = std::move(listener); }

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    if (Listener()) Listener()(fileName_, section, key);
    std::string value = FindValue(fileName_, section, key)
                            .value_or(std::string(WithoutTrailingSpaces(defaultValue)));
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    return value;
}

}  // namespace config
