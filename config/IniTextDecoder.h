#pragma once
// Turns the bytes of an INI file, as they are read piece by piece, into 8-bit text in the
// locale's character set: a file that starts with FF FE is UTF-16LE and is converted, any other
// file passes unchanged, less a UTF-8 byte-order mark that an editor may have put in front.
#include <memory>
#include <string>
#include <string_view>

#include "charset/Utf16ToLocale.h"

namespace config {

class IniTextDecoder {
public:
    // Appends the text of the next bytes of the file to `text`.
    void Decode(std::string_view bytes, std::string& text);
    // The end of the file.
    void Finish(std::string& text);

private:
    void DecideKind(std::string& text);

    bool decided_ = false;
    std::string head_;  // the first bytes, held until the byte-order mark can be told
    std::unique_ptr<ui::Utf16ToLocale> utf16_;
};

}  // namespace config
