#include "config/IniFile.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "base/Loaded.h"
#include "base/Report.h"
#include "config/Files.h"
#include "config/IniRules.h"
#include "config/IniTextDecoder.h"

namespace config {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Says on stderr that a file is over the limit, unless told otherwise.
std::function<void(const std::string&)>& OversizeReporter() {
    static std::function<void(const std::string&)> reporter = [](const std::string& path) {
        ui::Warn(path + " is larger than " + std::to_string(kMaxIniFileBytes) +
                 " bytes, the most a configuration file may have; it is read as missing");
    };
    return reporter;
}

void ReportOversize(const std::string& path) {
    if (OversizeReporter()) OversizeReporter()(path);
}

std::function<void(const std::string&)>& FolderTroubleReporter() {
    static std::function<void(const std::string&)> reporter = [](const std::string& line) {
        ui::Warn(line);
    };
    return reporter;
}

// Only a regular file is read: a directory, a pipe or a device at that path counts as missing.
// So does a file larger than the limit, which is reported.
class ConfigFile {
public:
    explicit ConfigFile(const std::string& path) : file_(path) {
        if (file_.IsOpen() && file_.OpenedVersion().Size > kMaxIniFileBytes) {
            ReportOversize(path);
            oversize_ = true;
        }
    }

    bool IsOpen() const { return file_.IsOpen() && !oversize_; }
    const FileVersion& OpenedVersion() const { return file_.OpenedVersion(); }
    bool Unchanged() const { return file_.Unchanged(); }
    std::string RealPath() const { return file_.RealPath(); }

    // The next bytes; none at the end of the file or when it can no longer be read. A file that
    // grows while it is read is read up to the limit.
    std::string_view Read(std::span<char> buffer) {
        if (left_ == 0) return {};
        buffer = buffer.first(std::min<std::uintmax_t>(buffer.size(), left_));
        const std::size_t count = file_.Read(buffer);
        left_ -= count;
        return {buffer.data(), count};
    }

private:
    ReadOnlyFile file_;
    bool oversize_ = false;
    std::uintmax_t left_ = kMaxIniFileBytes;
};

// A read that saw the file change under it is tried again this often at most; then the last
// whole read of the file stands, or else the last try.
constexpr int kTornReadTries = 4;
// A file this young may be one that a writer has just truncated and is about to fill (what `>`
// and many editors do), or one it is still writing: an empty one is read again until it is this
// old or filled, any other must stay the same for a pause.
constexpr auto kJustTruncated = std::chrono::milliseconds(100);
constexpr auto kRereadPause = std::chrono::milliseconds(5);
// However the clock stands to the file's time, a read ends after this many tries.
constexpr int kMostTries = kJustTruncated / kRereadPause + kTornReadTries;

bool JustWritten(const FileVersion& version) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto age = now - std::chrono::nanoseconds(version.ModifiedNanoseconds);
    return age < kJustTruncated;
}

// The contents of the files as last read whole, to stand in for a file torn by every try.
std::map<std::string, std::string>& LastWholeReads() {
    static std::map<std::string, std::string> reads;
    return reads;
}

// The files read as missing because they lead out of their folder, each said once until it is
// read again.
std::set<std::string>& RefusedFiles() {
    static std::set<std::string> refused;
    return refused;
}

// Whether the open file lies in `folder` (any folder when it is empty): a link may lead to
// another file of the folder, not out of it. A file that leads out is said once.
bool InsideFolder(const ConfigFile& file, const std::string& path, const std::string& folder) {
    if (folder.empty()) return true;
    const std::string opened = file.RealPath();
    const std::string real = RealFolder(folder);
    if (real.empty()) return false;  // the folder went away meanwhile: said where it is looked at
    const std::string inside = IsSeparator(real.back()) ? real : real + kSeparator;
    if (opened.starts_with(inside)) {
        RefusedFiles().erase(path);
        return true;
    }
    if (RefusedFiles().insert(path).second)
        ReportFolderTrouble(path + " leads out of the configuration folder (to " + opened +
                            "); it is read as missing");
    return false;
}

struct Attempt {
    enum class Result { Missing, Whole, Torn, JustTruncated } Outcome = Result::Missing;
    std::string Bytes;
};

Attempt ReadOnce(const std::string& path, const std::string& folder) {
    ConfigFile file(path);
    if (!file.IsOpen() || !InsideFolder(file, path, folder)) return {Attempt::Result::Missing, {}};
    std::string bytes;
    auto buffer = std::make_unique_for_overwrite<char[]>(kChunkSize);
    for (auto piece = file.Read({buffer.get(), kChunkSize}); !piece.empty();
         piece = file.Read({buffer.get(), kChunkSize}))
        bytes.append(piece);
    bool whole =
        file.Unchanged() && bytes.size() == static_cast<std::size_t>(file.OpenedVersion().Size);
    // A writer may be between two of its writes: a file written a moment ago counts as whole
    // once it has stayed the same for a moment more.
    if (whole && JustWritten(file.OpenedVersion())) {
        std::this_thread::sleep_for(kRereadPause);
        whole = file.Unchanged();
    }
    if (!whole) return {Attempt::Result::Torn, std::move(bytes)};
    if (bytes.empty() && JustWritten(file.OpenedVersion()))
        return {Attempt::Result::JustTruncated, {}};
    return {Attempt::Result::Whole, std::move(bytes)};
}

// The bytes of the file as one writer left them, or nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path, const std::string& folder) {
    Attempt attempt;
    for (int tries = 0, torn = 0; tries < kMostTries; ++tries) {
        attempt = ReadOnce(path, folder);
        switch (attempt.Outcome) {
            case Attempt::Result::Missing: LastWholeReads().erase(path); return std::nullopt;
            case Attempt::Result::Whole:
                if (!attempt.Bytes.empty()) LastWholeReads()[path] = attempt.Bytes;
                return std::move(attempt.Bytes);
            case Attempt::Result::Torn: ++torn; break;
            case Attempt::Result::JustTruncated: break;
        }
        if (torn == kTornReadTries) break;
        std::this_thread::sleep_for(kRereadPause);
    }
    if (attempt.Outcome == Attempt::Result::JustTruncated) return std::string();
    auto last = LastWholeReads().find(path);
    return last != LastWholeReads().end() ? last->second : std::move(attempt.Bytes);
}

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

bool ForEachLine(const std::string& fileName, const LineTaker& take, const std::string& folder) {
    const std::optional<std::string> bytes = ReadWhole(fileName, folder);
    if (!bytes) return false;
    LineSplitter lines;
    IniTextDecoder decoder;
    std::string text;
    // Decoded piece by piece, so that a line ends as soon as its piece arrives.
    for (std::size_t at = 0; at < bytes->size(); at += kChunkSize) {
        std::size_t searched = text.size();
        decoder.Decode(std::string_view(*bytes).substr(at, kChunkSize), text);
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

void ReportFolderTroubleTo(std::function<void(const std::string& line)> reporter) {
    FolderTroubleReporter() = std::move(reporter);
}

void ReportFolderTrouble(const std::string& line) {
    if (FolderTroubleReporter()) FolderTroubleReporter()(line);
}

TIniFile::TIniFile(std::string fileName, std::string folder)
    : fileName_(std::move(fileName)), folder_(std::move(folder)) {}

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
    ForEachLine(
        fileName_, [&finder](std::string_view line) { return finder.Feed(line); }, folder_);
    IniValues values;
    for (std::size_t index = 0; index < keys.size(); ++index)
        values.found_.push_back(
            {std::string(keys[index].Section), std::string(keys[index].Key), finder.Value(index)});
    return values;
}

}  // namespace config
