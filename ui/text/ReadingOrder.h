#pragma once
// The order in which the characters of one line appear from left to right (the Unicode
// bidirectional algorithm, by FriBidi).
#include <string>
#include <vector>

#include "ui/text/Text.h"

namespace ui {

// Rearranges `line` from reading order into display order, left to right, with the paragraph
// direction of `mode`; brackets inside right-to-left runs are mirrored. Returns, for every display
// position, the reading-order index of its character, so that marks on characters can follow.
std::vector<int> ToDisplayOrder(std::u32string& line, TBiDiMode mode);

}  // namespace ui
