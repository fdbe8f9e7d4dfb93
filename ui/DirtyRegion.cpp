/*
 * Collects rectangles so that no two stored ones touch, replaces them by one bounding box once
 * there are more than 16, and gives them up all at once through Take.
 */
#include "ui/DirtyRegion.h"

#include <utility>

namespace ui {

namespace {

// Edges that merely meet count as touching: columns 0 to 9 and 10 to 19 merge, since one's Right()
// and the other's Left are both 10.
bool Touch(const Rect& a, const Rect& b) {
    return a.Left <= b.Right() && b.Left <= a.Right() && a.Top <= b.Bottom() && b.Top <= a.Bottom();
}

}  // namespace

void DirtyRegion::Add(const Rect& area) {
    if (area.Empty()) return;
    Rect merged = area;
    // Absorb every rectangle the new one touches; absorbing can make it touch others.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = areas_.begin(); it != areas_.end();) {
            if (Touch(*it, merged)) {
                merged = Union(merged, *it);
                it = areas_.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    areas_.push_back(merged);
    if (areas_.size() > kMostAreas) {
        Rect all;
        for (const Rect& r : areas_) all = Union(all, r);
        areas_ = {all};
    }
}

std::vector<Rect> DirtyRegion::Take() { return std::exchange(areas_, {}); }

}  // namespace ui
