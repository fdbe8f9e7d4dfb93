#include "charset/Charset.h"

#include <langinfo.h>

#include <array>
#include <bit>
#include <cerrno>
#include <optional>
#include <string>

#include "charset/Iconv.h"

namespace ui {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

bool IsAscii(const std::string& charset) {
    return charset == "ANSI_X3.4-1968" || charset == "ASCII";
}

std::string LocaleCharset() {
    std::string charset = nl_langinfo(CODESET);
    return IsAscii(charset) ? "ISO-8859-1" : charset;
}

bool IsUtf8(const std::string& charset) { return charset == "UTF-8"; }

std::u32string Latin1ToUnicode(std::string_view text) {
    std::u32string unicode(text.size(), U'\0');
    for (std::size_t i = 0; i < text.size(); ++i) unicode[i] = static_cast<unsigned char>(text[i]);
    return unicode;
}

// Windows-1252 is ISO-8859-1 but for 0x80 to 0x9F, where it has typographic characters instead
// of control codes. The five bytes it leaves undefined stay the control codes, as Windows reads
// them.
constexpr std::array<char32_t, 32> kWindows1252High = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

std::u32string Windows1252ToUnicode(std::string_view text) {
    std::u32string unicode = Latin1ToUnicode(text);
    for (char32_t& c : unicode)
        if (c >= 0x80 && c < 0xA0) c = kWindows1252High[c - 0x80];
    return unicode;
}

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = c << 6 | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // Windows-1252 has nothing above U+FFFF
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One converter for the locale's character set, opened anew when the locale has changed.
class Converter {
public:
    // False when iconv does not know the character set.
    bool Use(const std::string& charset) {
        if (!iconv_ || charset != charset_) {
            iconv_.emplace(kUtf32, charset.c_str());
            charset_ = charset;
        }
        return iconv_->IsOpen();
    }

    std::u32string Convert(std::string_view text) {
        // Every byte makes at most one character in nearly every character set; more room is
        // made when one does not.
        std::u32string unicode(text.size() + 1, U'\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        std::size_t written = 0;
        iconv_->Reset();
        for (bool finished = false; !finished;) {
            char* const start = reinterpret_cast<char*>(unicode.data());
            char* out = start + written * sizeof(char32_t);
            std::size_t outLeft = (unicode.size() - written) * sizeof(char32_t);
            // Once the text is used up, finishing writes out what a stateful character set
            // still holds.
            bool finishing = inLeft == 0;
            int error = finishing ? iconv_->Finish(out, outLeft)
                                  : iconv_->Convert(in, inLeft, out, outLeft);
            written = static_cast<std::size_t>(out - start) / sizeof(char32_t);
            if (error == 0) {
                finished = finishing;
            } else if (error == E2BIG) {
                unicode.resize(unicode.size() * 2);
            } else {  // EILSEQ or EINVAL: this byte starts no character
                if (written == unicode.size()) unicode.resize(unicode.size() * 2);
                unicode[written++] = kReplacement;
                ++in;
                --inLeft;
            }
        }
        unicode.resize(written);
        return unicode;
    }

private:
    std::string charset_;
    std::optional<Iconv> iconv_;
};

}  // namespace

std::u32string ToUnicode(std::string_view text) {
    static Converter converter;
    const std::string charset = LocaleCharset();
    if (IsUtf8(charset) && !IsValidUtf8(text)) return Windows1252ToUnicode(text);
    if (!converter.Use(charset)) return Latin1ToUnicode(text);
    return converter.Convert(text);
}

bool LocaleCharsetIsAscii() { return IsAscii(nl_langinfo(CODESET)); }

std::string InLocaleCharset(std::string_view text) {
    if (!IsUtf8(LocaleCharset()) || IsValidUtf8(text)) return std::string(text);
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (char32_t c : Windows1252ToUnicode(text)) AppendUtf8(utf8, c);
    return utf8;
}

}  // namespace ui
