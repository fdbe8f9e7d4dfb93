#include <windows.h>

#include <string>

#include "charset/CodePage.h"
#include "charset/Unicode.h"
#include "charset/Utf16ToLocale.h"

namespace ui {

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Characters with no form in the code page become one "?" each, never a look-alike: Windows'
// "best fit" would turn a full-width solidus into "/" and so change what a page name opens.
void AppendInCodePage(unsigned codePage, std::wstring_view wide, std::string& text) {
    if (wide.empty()) return;
    const int size = static_cast<int>(wide.size());
    const DWORD flags = codePage == kUtf8CodePage ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* tellDefault = codePage == kUtf8CodePage ? nullptr : &usedDefault;
    const int length =
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, "?", tellDefault);
    if (length <= 0) {  // a code page Windows cannot write to: one "?" a character
        for (wchar_t unit : wide)
            if (!IsLowSurrogate(unit)) text += '?';
        return;
    }
    const bool oneCharacter = wide.size() == 1 || (wide.size() == 2 && IsHighSurrogate(wide[0]));
    if (usedDefault && oneCharacter) {
        text += '?';
        return;
    }
    if (usedDefault) {
        // Some character has no form: one at a time, so that a surrogate pair gives one "?".
        for (std::size_t i = 0; i < wide.size();) {
            const std::size_t units = IsHighSurrogate(wide[i]) ? 2 : 1;
            AppendInCodePage(codePage, wide.substr(i, units), text);
            i += units;
        }
        return;
    }
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(length));
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data() + at, length, "?", nullptr);
}

}  // namespace

class Utf16ToLocale::Converter {
public:
    // The text of whole code units: runs of characters go to the code page at once, each broken
    // surrogate becomes "?". Answers how many units it took; a high surrogate at the end waits.
    std::size_t Convert(std::wstring_view units, std::string& text) const {
        std::size_t start = 0;
        std::size_t i = 0;
        for (; i < units.size(); ++i) {
            if (IsHighSurrogate(units[i])) {
                if (i + 1 == units.size()) break;  // its partner may come with the next piece
                if (IsLowSurrogate(units[i + 1])) {
                    ++i;
                    continue;
                }
            } else if (!IsLowSurrogate(units[i])) {
                continue;
            }
            AppendInCodePage(codePage_, units.substr(start, i - start), text);
            text += '?';
            start = i + 1;
        }
        AppendInCodePage(codePage_, units.substr(start, i - start), text);
        return i;
    }

private:
    unsigned codePage_ = ActiveCodePage();
};

Utf16ToLocale::Utf16ToLocale() : converter_(std::make_unique<Converter>()) {}

Utf16ToLocale::~Utf16ToLocale() = default;

void Utf16ToLocale::Convert(std::string_view bytes, std::string& text) {
    carry_.append(bytes);
    std::wstring units(carry_.size() / 2, L'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<wchar_t>(static_cast<unsigned char>(carry_[2 * i]) |
                                        static_cast<unsigned char>(carry_[2 * i + 1]) << 8);
    const std::size_t taken = converter_->Convert(units, text);
    carry_.erase(0, taken * 2);
}

void Utf16ToLocale::Finish(std::string& text) {
    // A lone trailing byte is half a code unit and no character at all.
    if (carry_.size() >= 2) text += '?';
    carry_.clear();
}

}  // namespace ui
