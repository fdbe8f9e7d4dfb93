#pragma once
// Where text was drawn, as a user sees it: runs of columns that hold ink, left to right.
#include <vector>

#include "gfx/Geometry.h"

namespace support {

// The smallest rectangle in `area` holding every point for which `isInk(x, y)` holds.
template <class IsInk>
ui::Rect InkBounds(const ui::Rect& area, IsInk isInk) {
    ui::Rect ink;
    for (int y = area.Top; y < area.Bottom(); ++y)
        for (int x = area.Left; x < area.Right(); ++x)
            if (isInk(x, y)) ink = ui::Union(ink, {x, y, 1, 1});
    return ink;
}

// Runs of inked columns in `area`, left to right, each as the rectangle of its ink.
template <class IsInk>
std::vector<ui::Rect> InkRuns(const ui::Rect& area, IsInk isInk) {
    std::vector<ui::Rect> runs;
    bool inRun = false;
    for (int x = area.Left; x < area.Right(); ++x) {
        ui::Rect column = InkBounds({x, area.Top, 1, area.Height}, isInk);
        if (column.Empty()) {
            inRun = false;
        } else if (inRun) {
            runs.back() = ui::Union(runs.back(), column);
        } else {
            runs.push_back(column);
            inRun = true;
        }
    }
    return runs;
}

}  // namespace support
