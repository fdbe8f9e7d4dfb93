#include "ui/text/Charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <string>

namespace ui {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

std::string LocaleCharset() {
    std::string charset = nl_langinfo(CODESET);
    if (charset == "ANSI_X3.4-1968" || charset == "ASCII") return "ISO-8859-1";
    return charset;
}

std::u32string Latin1ToUnicode(std::string_view text) {
    std::u32string unicode(text.size(), U'\0');
    for (std::size_t i = 0; i < text.size(); ++i) unicode[i] = static_cast<unsigned char>(text[i]);
    return unicode;
}

// One converter for the locale's character set, opened anew when the locale has changed.
class Converter {
public:
    ~Converter() { Close(); }

    // False when iconv does not know the character set.
    bool Use(const std::string& charset) {
        if (charset == charset_) return descriptor_ != kNone;
        Close();
        charset_ = charset;
        descriptor_ = iconv_open(kUtf32, charset.c_str());
        return descriptor_ != kNone;
    }

    std::u32string Convert(std::string_view text) {
        // Every byte makes at most one character in nearly every character set; more room is
        // made when one does not.
        std::u32string unicode(text.size() + 1, U'\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        std::size_t written = 0;
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        for (bool finished = false; !finished;) {
            char* const start = reinterpret_cast<char*>(unicode.data());
            char* out = start + written * sizeof(char32_t);
            std::size_t outLeft = (unicode.size() - written) * sizeof(char32_t);
            // Once the text is used up, a null input finishes it: a stateful character set
            // writes out what it still holds.
            bool finishing = inLeft == 0;
            std::size_t result = finishing ? iconv(descriptor_, nullptr, nullptr, &out, &outLeft)
                                           : iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            int error = errno;
            written = static_cast<std::size_t>(out - start) / sizeof(char32_t);
            if (result != static_cast<std::size_t>(-1)) {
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
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

    void Close() {
        if (descriptor_ != kNone) iconv_close(descriptor_);
        descriptor_ = kNone;
    }

    std::string charset_;
    iconv_t descriptor_ = kNone;
};

}  // namespace

std::u32string ToUnicode(std::string_view text) {
    static Converter converter;
    if (!converter.Use(LocaleCharset())) return Latin1ToUnicode(text);
    return converter.Convert(text);
}

}  // namespace ui
