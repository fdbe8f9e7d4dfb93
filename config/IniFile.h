#pragma once
// The configuration reader: bound to the path of one INI file, it holds nothing but that path.
// Every read opens the file anew, so an edit shows at the next read; nothing is ever written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace config {

// A file larger than this is treated as missing: no configuration is that large by intent.
inline constexpr std::uintmax_t kMaxIniFileBytes = 16 * 1024 * 1024;
// The longest value a read gives, as from a reading buffer of 2048 with its closing zero.
inline constexpr std::size_t kMaxValueLength = 2047;

class TIniFile {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The value of `key` in `section`. A key that is there gives its value, even an empty one;
    // a missing file, section or key gives `defaultValue` less its trailing spaces. At most
    // 2047 characters come back, as from a reading buffer of 2048 with its closing zero.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

private:
    std::string fileName_;
};

// Hands every line of the file to `take`, as the reader sees it: decoded, without its line end,
// the last one also without a line end. Stops early when `take` returns false. Returns false when
// the file cannot be read at all, which a read takes as a missing file.
bool ForEachLine(const std::string& fileName, const std::function<bool(std::string_view)>& take);

// Told of every read, with the file, the section and the key asked for: the operator tools run
// the console's own handlers and learn from this which names the console reads.
using ReadListener = std::function<void(const std::string& fileName, std::string_view section,
                                        std::string_view key)>;
// An empty listener stops listening.
void ListenToReads(ReadListener listener);

}  // namespace config
