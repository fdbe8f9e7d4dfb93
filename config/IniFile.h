#pragma once
// The configuration reader: bound to the path of one INI file, it holds nothing but that path.
// Every read opens the file anew, so an edit shows at the next read; nothing is ever written.
#include <string>
#include <string_view>

namespace config {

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

}  // namespace config
