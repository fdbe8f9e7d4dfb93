#pragma once
// The parts of a bitmap that wait for a repaint: a few rectangles, overlapping ones merged.
#include <vector>

#include "ui/Geometry.h"

namespace ui {

class DirtyRegion {
public:
    void Add(const Rect& area);
    bool Empty() const { return areas_.empty(); }
    // Hands over the rectangles and starts empty again.
    std::vector<Rect> Take();

private:
    // Beyond this many rectangles one bounding box is cheaper than the bookkeeping.
    static constexpr std::size_t kMostAreas = 16;
    std::vector<Rect> areas_;
};

}  // namespace ui
