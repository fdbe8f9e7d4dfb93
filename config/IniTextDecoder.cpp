#include "config/IniTextDecoder.h"

#include <langinfo.h>

#include <cerrno>
#include <cstdint>

namespace config {

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t OpenConverter() {
    iconv_t converter = iconv_open(nl_langinfo(CODESET), "UTF-16LE");
    // glibc always carries ASCII; only a locale it cannot convert to sends us there.
    if (converter == kNoConverter) converter = iconv_open("ASCII", "UTF-16LE");
    return converter;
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

Utf16ToLocale::Utf16ToLocale() : converter_(OpenConverter()) {}

Utf16ToLocale::~Utf16ToLocale() {
    if (converter_ != kNoConverter) iconv_close(converter_);
}

void Utf16ToLocale::Convert(std::string_view bytes, std::string& text) {
    if (converter_ == kNoConverter) return;
    carry_.append(bytes);
    char* in = carry_.data();
    std::size_t inLeft = carry_.size();
    char out[4096];
    while (inLeft > 0) {
        char* outEnd = out;
        std::size_t outLeft = sizeof out;
        std::size_t result = iconv(converter_, &in, &inLeft, &outEnd, &outLeft);
        text.append(out, outEnd);
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        if (errno != EILSEQ) break;  // the input ends inside a character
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

void IniTextDecoder::Decode(std::string_view bytes, std::string& text) {
    if (decided_) {
        if (utf16_)
            utf16_->Convert(bytes, text);
        else
            text.append(bytes);
        return;
    }
    head_.append(bytes);
    if (head_.size() >= kUtf8Mark.size()) DecideKind(text);
}

void IniTextDecoder::Finish(std::string& text) {
    if (!decided_) DecideKind(text);
    if (utf16_) utf16_->Finish(text);
}

void IniTextDecoder::DecideKind(std::string& text) {
    decided_ = true;
    std::string_view head = head_;
    if (head.starts_with(kUtf16Mark)) {
        utf16_ = std::make_unique<Utf16ToLocale>();
        utf16_->Convert(head.substr(kUtf16Mark.size()), text);
    } else if (head.starts_with(kUtf8Mark)) {
        text.append(head.substr(kUtf8Mark.size()));
    } else {
        text.append(head);
    }
    head_.clear();
}

}  // namespace config
