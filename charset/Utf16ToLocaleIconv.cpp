#include "charset/Utf16ToLocale.h"

#include <langinfo.h>

#include <cerrno>
#include <cstdint>

#include "charset/Iconv.h"

namespace ui {
namespace {

Iconv OpenConverter() {
    Iconv converter(nl_langinfo(CODESET), "UTF-16LE");
    if (converter.IsOpen()) return converter;
    // glibc always carries ASCII; only a locale it cannot convert to sends us there.
    return Iconv("ASCII", "UTF-16LE");
}

std::uint16_t CodeUnitAt(const char* bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      static_cast<unsigned char>(bytes[1]) << 8);
}

bool IsHighSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// How many bytes the character at `bytes` takes: a surrogate pair is one character.
std::size_t CharacterLength(const char* bytes, std::size_t available) {
    if (available >= 4 && IsHighSurrogate(CodeUnitAt(bytes)) &&
        IsLowSurrogate(CodeUnitAt(bytes + 2)))
        return 4;
    return available >= 2 ? 2 : available;
}

}  // namespace

class Utf16ToLocale::Converter : public Iconv {
public:
    Converter() : Iconv(OpenConverter()) {}
};

Utf16ToLocale::Utf16ToLocale() : converter_(std::make_unique<Converter>()) {}

Utf16ToLocale::~Utf16ToLocale() = default;

void Utf16ToLocale::Convert(std::string_view bytes, std::string& text) {
    if (!converter_->IsOpen()) return;
    carry_.append(bytes);
    char* in = carry_.data();
    std::size_t inLeft = carry_.size();
    char out[4096];
    while (inLeft > 0) {
        char* outEnd = out;
        std::size_t outLeft = sizeof out;
        const int error = converter_->Convert(in, inLeft, outEnd, outLeft);
        text.append(out, outEnd);
        if (error == 0 || error == E2BIG) continue;
        if (error != EILSEQ) break;  // the input ends inside a character
        text += '?';
        std::size_t skipped = CharacterLength(in, inLeft);
        in += skipped;
        inLeft -= skipped;
    }
    carry_.erase(0, carry_.size() - inLeft);
}

void Utf16ToLocale::Finish(std::string& text) {
    // A lone trailing byte is half a code unit and no character at all.
    if (carry_.size() >= 2) text += '?';
    carry_.clear();
}

}  // namespace ui
