#pragma once
// A UTF-16LE text, as a file saved on Windows holds it, in the 8-bit character set of the
// program (the locale's on Linux, the ANSI code page on Windows), converted as it is read piece
// by piece.
#include <memory>
#include <string>
#include <string_view>

namespace ui {

// A character that the character set cannot show, or a broken surrogate, becomes "?".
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
    class Converter;  // the platform's own
    std::unique_ptr<Converter> converter_;
    std::string carry_;
};

}  // namespace ui
