#include "ui/text/ReadingOrder.h"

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

std::vector<int> ToDisplayOrder(std::u32string& line, TBiDiMode mode) {
    std::vector<int> order(line.size());
    std::iota(order.begin(), order.end(), 0);
    if (line.empty() || (mode == TBiDiMode::bdLeftToRight && AllLeftToRight(line))) return order;

    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> characters(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = mode == TBiDiMode::bdRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return order;  // out of memory: the line keeps its reading order
    fribidi_shape_mirroring(levels.data(), length, characters.data());
    std::vector<FriBidiStrIndex> map(order.begin(), order.end());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction,
                             levels.data(), characters.data(), map.data()) == 0)
        return order;
    line.assign(characters.begin(), characters.end());
    order.assign(map.begin(), map.end());
    return order;
}

}  // namespace ui
