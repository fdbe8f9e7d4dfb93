#pragma once
// A UTF-16LE text, as a file saved on Windows holds it, in the character set of the program's
// locale (the one setlocale chose), converted as it is read piece by piece.
#include <string>
#include <string_view>

#include "charset/Iconv.h"

namespace ui {

// A character that the locale cannot show, or a broken surrogate, becomes "?".
class Utf16ToLocale {
public:
    Utf16ToLocale();

    // Appends the conversion of `bytes` to `text`; a code unit or surrogate pair cut by the end
    // of `bytes` waits for the next call.
    void Convert(std::string_view bytes, std::string& text);
    // The end of the input: a surrogate left without its partner becomes "?".
    void Finish(std::string& text);

private:
    Iconv converter_;
    std::string carry_;
};

}  // namespace ui
