#include "charset/Charset.h"

#include <langinfo.h>

#include <bit>
#include <cerrno>
#include <optional>
#include <string>

#include "charset/Iconv.h"
#include "charset/Unicode.h"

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
    if (!IsUtf8(LocaleCharset())) return std::string(text);
    return Utf8OrWindows1252AsUtf8(text);
}

}  // namespace ui
