#include <windows.h>

#include <string>

#include "charset/Charset.h"
#include "charset/CodePage.h"
#include "charset/Unicode.h"

namespace ui {

namespace {

unsigned& CodePageChosenByTest() {
    static unsigned codePage = 0;
    return codePage;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Surrogate pairs become one character; a lone surrogate stays the code unit it is.
std::u32string FromUtf16(std::wstring_view wide) {
    std::u32string unicode;
    unicode.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = wide[i];
        if (IsHighSurrogate(unit) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            unicode += 0x10000 + ((unit - 0xD800) << 10) + (wide[++i] - 0xDC00);
        } else {
            unicode += unit;
        }
    }
    return unicode;
}

std::u32string InCodePage(unsigned codePage, std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return Latin1ToUnicode(text);  // a code page Windows does not know
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return FromUtf16(wide);
}

}  // namespace

unsigned ActiveCodePage() {
    return CodePageChosenByTest() ? CodePageChosenByTest() : static_cast<unsigned>(GetACP());
}

void UseCodePageForTests(unsigned codePage) { CodePageChosenByTest() = codePage; }

// As on Linux: in UTF-8 a text that is not valid UTF-8 is Windows-1252, and the ASCII code page
// reads every byte as the character of its number.
std::u32string ToUnicode(std::string_view text) {
    const unsigned codePage = ActiveCodePage();
    if (codePage == kUtf8CodePage && !IsValidUtf8(text)) return Windows1252ToUnicode(text);
    if (codePage == kAsciiCodePage) return Latin1ToUnicode(text);
    return InCodePage(codePage, text);
}

bool LocaleCharsetIsAscii() { return ActiveCodePage() == kAsciiCodePage; }

std::string InLocaleCharset(std::string_view text) {
    if (ActiveCodePage() != kUtf8CodePage) return std::string(text);
    return Utf8OrWindows1252AsUtf8(text);
}

}  // namespace ui
