#pragma once
// A bar or menu entry shows its configured text with one blank appended, which keeps the text off
// the entry's right edge. The screens set captions this way, and whatever looks for an entry by
// its text (a page chosen on the command line, the tools) goes back through the same rule.
#include <string>
#include <string_view>

namespace screens {

inline std::string EntryCaption(std::string_view text) { return std::string(text) + " "; }

// The text an entry shows, without the appended blank.
inline std::string EntryText(std::string_view caption) {
    if (caption.ends_with(' ')) caption.remove_suffix(1);
    return std::string(caption);
}

}  // namespace screens
