#pragma once
// A picture of 32-bit XRGB pixels in memory: every window's buffer, decoded pictures, glyph
// targets, and the surface the frame is composed on.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/Color.h"
#include "gfx/Geometry.h"

namespace ui {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          stride_(width_),
          owned_(new Pixel[static_cast<std::size_t>(width_) * height_]),
          pixels_(owned_.get()) {
        std::fill(pixels_, pixels_ + static_cast<std::size_t>(width_) * height_, fill);
    }
    // A bitmap whose pixels are left as the allocator gives them, for a caller that paints every
    // one of them before it reads any: fresh memory is then touched once, not twice. Its rows
    // may be a band of a taller picture, numbered from `firstRow`.
    static Bitmap Uninitialized(int width, int height, int firstRow = 0) {
        Bitmap bitmap;
        bitmap.width_ = width > 0 ? width : 0;
        bitmap.height_ = height > 0 ? height : 0;
        bitmap.firstRow_ = firstRow;
        bitmap.stride_ = bitmap.width_;
        bitmap.owned_.reset(new Pixel[static_cast<std::size_t>(bitmap.width_) * bitmap.height_]);
        bitmap.pixels_ = bitmap.owned_.get();
        return bitmap;
    }
    // A bitmap over pixels that belong to someone else, such as a window's surface, whose rows
    // lie `stride` pixels apart. It lives no longer than they do.
    static Bitmap Over(Pixel* pixels, int width, int height, int stride) {
        Bitmap view;
        view.width_ = width;
        view.height_ = height;
        view.stride_ = stride;
        view.pixels_ = pixels;
        return view;
    }

    // A copy owns its pixels, also when the original lends someone else's.
    Bitmap(const Bitmap& other) : Bitmap(other.width_, other.height_) {
        firstRow_ = other.firstRow_;
        CopyRows(other);
    }
    Bitmap& operator=(const Bitmap& other) {
        if (this != &other) *this = Bitmap(other);
        return *this;
    }
    Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
    Bitmap& operator=(Bitmap&& other) noexcept {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
        firstRow_ = std::exchange(other.firstRow_, 0);
        owned_ = std::move(other.owned_);
        pixels_ = other.pixels_;
        other.pixels_ = nullptr;
        return *this;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, firstRow_, width_, height_}; }
    // How many pixels apart the rows lie.
    int Stride() const { return stride_; }
    // Whether `area` lies wholly inside the bitmap, as drawing that does not clip requires.
    bool Holds(const Rect& area) const { return area.Empty() || Intersect(area, Bounds()) == area; }

    // Pixels and rows are read and written without clipping: the caller stays inside.
    Pixel At(int x, int y) const {
        assert(x >= 0 && x < width_);
        return Row(y)[x];
    }
    Pixel& At(int x, int y) {
        assert(x >= 0 && x < width_);
        return Row(y)[x];
    }
    Pixel* Row(int y) {
        assert(y >= firstRow_ && y < firstRow_ + height_);
        return pixels_ + static_cast<std::ptrdiff_t>(y - firstRow_) * stride_;
    }
    const Pixel* Row(int y) const {
        assert(y >= firstRow_ && y < firstRow_ + height_);
        return pixels_ + static_cast<std::ptrdiff_t>(y - firstRow_) * stride_;
    }

    // Copies `area` of `source` here, its corner at `to`; both bitmaps hold their part.
    void CopyFrom(const Bitmap& source, const Rect& area, Point to) {
        for (int y = 0; y < area.Height; ++y) {
            const Pixel* from = source.Row(area.Top + y) + area.Left;
            std::copy(from, from + area.Width, Row(to.Y + y) + to.X);
        }
    }

    // Fills the part of `area` that lies inside the bitmap.
    void Fill(const Rect& area, Pixel pixel) {
        Rect r = Intersect(area, Bounds());
        for (int y = r.Top; y < r.Bottom(); ++y) {
            Pixel* row = Row(y);
            std::fill(row + r.Left, row + r.Right(), pixel);
        }
    }

private:
    void CopyRows(const Bitmap& other) {
        for (int y = firstRow_; y < firstRow_ + height_; ++y)
            std::copy(other.Row(y), other.Row(y) + width_, Row(y));
    }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    int firstRow_ = 0;
    std::unique_ptr<Pixel[]> owned_;
    Pixel* pixels_ = nullptr;
};

}  // namespace ui
