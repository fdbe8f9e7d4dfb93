#include "text/ReadingOrder.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace ui {
namespace {

// Below the Hebrew block no character reads right to left or opens an embedding, so a
// left-to-right line of such characters stays as it is.
bool AllLeftToRight(const std::u32string& line) {
    return std::all_of(line.begin(), line.end(), [](char32_t c) { return c < U'\u0590'; });
}

}  // namespace

std::vector<std::uint8_t> EmbeddingLevels(const std::u32string& line, TBiDiMode mode) {
    const std::uint8_t paragraph = mode == TBiDiMode::bdRightToLeft ? 1 : 0;
    std::vector<std::uint8_t> result(line.size(), paragraph);
    if (line.empty() || (mode == TBiDiMode::bdLeftToRight && AllLeftToRight(line))) return result;

    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> characters(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = paragraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return result;  // out of memory: the whole line reads in the paragraph's direction
    // Reordering with no output only resets the levels of the blanks at the end of the line.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction,
                             levels.data(), nullptr, nullptr) == 0)
        return result;
    result.assign(levels.begin(), levels.end());
    return result;
}

std::vector<int> DisplayOrder(std::span<const std::uint8_t> runLevels) {
    std::vector<int> order(runLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (runLevels.empty()) return order;
    std::vector<std::uint8_t> levels(runLevels.begin(), runLevels.end());
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = highest + 1;
    for (std::uint8_t level : levels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t start = 0; start < levels.size();) {
            if (levels[start] < level) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < levels.size() && levels[end] >= level) ++end;
            std::reverse(order.begin() + start, order.begin() + end);
            std::reverse(levels.begin() + start, levels.begin() + end);
            start = end;
        }
    }
    return order;
}

}  // namespace ui
