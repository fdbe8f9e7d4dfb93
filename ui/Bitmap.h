#pragma once
// An in-memory picture of 32-bit XRGB pixels: every form's backing buffer, the composed frame,
// decoded pictures and glyph targets.
#include <cstdint>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace ui {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }

    // Fills the part of `area` that lies inside the bitmap.
    void Fill(const Rect& area, Pixel pixel) {
        Rect r = Intersect(area, Bounds());
        for (int y = r.Top; y < r.Bottom(); ++y) {
            Pixel* row = Row(y);
            std::fill(row + r.Left, row + r.Right(), pixel);
        }
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace ui
