#pragma once
// The parts of a bitmap that wait for a repaint: a few rectangles that neither overlap nor touch.
#include <vector>

#include "gfx/Geometry.h"

namespace ui {

class DirtyRegion {
public:
    void Add(const Rect& area);
    bool Empty() const { return areas_.empty(); }
    // Hands over the rectangles and starts empty again.
    std::vector<Rect> Take();

private:
    // A page of twenty-five panels stays that many rectangles; beyond this many, the two whose
    // bounding box adds the fewest pixels are joined.
    static constexpr std::size_t kMostAreas = 32;
    void Absorb(Rect area);
    void JoinCheapestPair();
    std::vector<Rect> areas_;
};

}  // namespace ui
