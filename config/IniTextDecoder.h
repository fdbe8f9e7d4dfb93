#pragma once
// Turns the bytes of an INI file, as they are read piece by piece, into 8-bit text in the
// locale's character set: a file that starts with FF FE is UTF-16LE and is converted, any other
// file passes unchanged, less a UTF-8 byte-order mark that an editor may have put in front.
#include <iconv.h>

#include <memory>
#include <string>
#include <string_view>

namespace config {

// UTF-16LE to the character set of the program's locale (the one setlocale chose). A character
// that the locale cannot show, or a broken surrogate, becomes "?".
class Utf16ToLocale {
public:
    Utf16ToLocale();
    ~Utf16ToLocale();
    Utf16ToLocale(const Utf16ToLocale&) = delete;
    Utf16ToLocale& operator=(const Utf16ToLocale&) = delete;

    // Appends the conversion of `bytes` to `text`; a code unit or surrogate pair cut by the end
    // of `bytes` waits for the next call.
    void Convert(std::string_view bytes, std::string& text);
    // The end of the input: a surrogate left without its partner becomes "?".
    void Finish(std::string& text);

private:
    iconv_t converter_;
    std::string carry_;
};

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
    std::unique_ptr<Utf16ToLocale> utf16_;
};

}  // namespace config
