#pragma once
// The configuration reader: bound to the path of one INI file, it holds nothing but that path.
// Every read opens the file anew, so an edit shows at the next read; nothing is ever written.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/IniRules.h"

namespace config {

// The largest configuration file that is read: 4 MiB, a hundred times what the fullest file of
// texts needs. A larger file is read as missing, with one line on stderr, so that a file that
// grew by mistake (a log written into the folder, a device image) cannot hold the console up.
inline constexpr std::uintmax_t kMaxIniFileBytes = 4 * 1024 * 1024;
// The longest value a read gives, as from a reading buffer of 2048 with its closing zero.
inline constexpr std::size_t kMaxValueLength = 2047;

// The values of a set of keys, found in one pass over the file.
class IniValues {
public:
    // As TIniFile::ReadString, for one of the keys asked for.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

private:
    friend class TIniFile;
    struct Found {
        std::string Section;
        std::string Key;
        std::optional<std::string> Value;
    };
    std::vector<Found> found_;
};

class TIniFile {
public:
    // A file of `folder`, when one is given, is read as missing when it leads out of it (a link
    // to a file elsewhere). Paths are the system's bytes on Linux and UTF-8 on Windows, where the
    // file is opened by its wide-character name. Every system reads the file's bytes as they are:
    // a CR LF or a ^Z inside it reads the same on Linux and on Windows.
    explicit TIniFile(std::string fileName, std::string folder = {});

    const std::string& FileName() const { return fileName_; }

    // The value of `key` in `section`. A key that is there gives its value, even an empty one;
    // a missing file, section or key gives `defaultValue` less its trailing spaces. At most
    // 2047 characters come back, as from a reading buffer of 2048 with its closing zero.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // Reads all of `keys` in one pass over the file as it is now: the reads of one click cost
    // one pass, however many keys they are.
    IniValues ReadKeys(std::span<const IniKey> keys) const;

private:
    std::string fileName_;
    std::string folder_;
};

// Hands every line of the file to `take`, as the reader sees it: decoded, without its line end,
// the last one also without a line end. Stops early when `take` returns false. Returns false when
// the file cannot be read at all, which a read takes as a missing file, as one that leads out of
// `folder` (when given) is.
// The lines are those of one version of the file: a read that saw the file change under it is
// tried again a few times (then the file's last whole read stands), and an empty file that was
// just written is read again until it has been left so for a moment.
bool ForEachLine(const std::string& fileName, const std::function<bool(std::string_view)>& take,
                 const std::string& folder = {});

// Told of every read, with the file, the section and the key asked for: the operator tools run
// the console's own handlers and learn from this which names the console reads.
using ReadListener = std::function<void(const std::string& fileName, std::string_view section,
                                        std::string_view key)>;
// An empty listener stops listening.
void ListenToReads(ReadListener listener);

// Where a read says that a file is over kMaxIniFileBytes: one line on stderr, unless another
// reporter is given (the checker reports such a file as a finding of its own); empty: silence.
void ReportOversizeFilesTo(std::function<void(const std::string& fileName)> reporter);

// Where the configuration folder's troubles are said (a file that leads out of it, the folder
// gone and back): one line on stderr each, unless another reporter is given (the checker reports
// them as findings of its own); empty: silence.
void ReportFolderTroubleTo(std::function<void(const std::string& line)> reporter);
// Says one such line.
void ReportFolderTrouble(const std::string& line);

}  // namespace config
