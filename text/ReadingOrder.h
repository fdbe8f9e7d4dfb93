#pragma once
// Which way each stretch of one line reads, and the order in which the stretches appear from left
// to right (the Unicode bidirectional algorithm, by FriBidi).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "text/Text.h"

namespace ui {

// The embedding level of every character of `line`, a paragraph of the direction of `mode`:
// even levels read left to right, odd ones right to left. Tabs, and blanks before a tab or at
// the end of the line, take the paragraph's own level.
std::vector<std::uint8_t> EmbeddingLevels(const std::u32string& line, TBiDiMode mode);

// The display order, from left to right, of runs that follow each other in reading order with
// the given levels: from the highest level down to the lowest odd one, every stretch of runs at
// that level or above is reversed. Returns the runs' reading-order indexes.
std::vector<int> DisplayOrder(std::span<const std::uint8_t> runLevels);

}  // namespace ui
