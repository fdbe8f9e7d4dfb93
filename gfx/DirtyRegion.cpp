/*
 * Keeps the waiting rectangles apart by merging those that touch, and holds their number to
 * kMostAreas by joining pairs. New areas and joined pairs are both stored through Absorb, so a
 * joined box in turn takes in what it reaches.
 */
#include "gfx/DirtyRegion.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Edges that only meet count too: a rectangle 10 wide at Left 0 touches one at Left 10, because
// Right() is one past the last column.
bool Touch(const Rect& a, const Rect& b) {
    return a.Left <= b.Right() && b.Left <= a.Right() && a.Top <= b.Bottom() && b.Top <= a.Bottom();
}

}  // namespace

void DirtyRegion::Add(const Rect& area) {
    if (area.Empty()) return;
    Absorb(area);
    while (areas_.size() > kMostAreas) JoinCheapestPair();
}

// Takes in every rectangle the new one touches; taking one in can make it touch others.
void DirtyRegion::Absorb(Rect area) {
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = areas_.begin(); it != areas_.end();) {
            if (Touch(*it, area)) {
                area = Union(area, *it);
                it = areas_.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    areas_.push_back(area);
}

void DirtyRegion::JoinCheapestPair() {
    std::size_t first = 0, second = 1;
    std::int64_t leastAdded = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < areas_.size(); ++i)
        for (std::size_t j = i + 1; j < areas_.size(); ++j) {
            std::int64_t added =
                AreaOf(Union(areas_[i], areas_[j])) - AreaOf(areas_[i]) - AreaOf(areas_[j]);
            if (added < leastAdded) {
                leastAdded = added;
                first = i;
                second = j;
            }
        }
    Rect joined = Union(areas_[first], areas_[second]);
    // The later index goes first: erasing `first` would move `second` down by one.
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(first));
    Absorb(joined);
}

std::vector<Rect> DirtyRegion::Take() { return std::exchange(areas_, {}); }

}  // namespace ui
