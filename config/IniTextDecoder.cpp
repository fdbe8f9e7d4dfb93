/*
 * Holds back the first bytes of the text until there are three, picks the conversion by the mark
 * they carry, and from then on passes each piece straight through. Finish must follow the last
 * piece, as a shorter file is decided only there.
 */
#include "config/IniTextDecoder.h"

namespace config {

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

void IniTextDecoder::Decode(std::string_view bytes, std::string& text) {
    if (decided_) {
        if (utf16_)
            utf16_->Convert(bytes, text);
        else
            text.append(bytes);
        return;
    }
    head_.append(bytes);
    // Pieces may end inside a mark, so they are gathered until the longer mark would fit.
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
        utf16_ = std::make_unique<ui::Utf16ToLocale>();
        utf16_->Convert(head.substr(kUtf16Mark.size()), text);
    } else if (head.starts_with(kUtf8Mark)) {
        text.append(head.substr(kUtf8Mark.size()));
    } else {
        text.append(head);
    }
    head_.clear();
}

}  // namespace config
