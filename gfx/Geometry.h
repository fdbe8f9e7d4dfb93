#pragma once
// Points and rectangles in pixels. A rectangle is its left/top corner and its size, as the
// toolkit's bounds are; Right() and Bottom() are one past the last column and row.
#include <algorithm>
#include <cstdint>

namespace ui {

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    friend bool operator==(Size, Size) = default;
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Contains(Point p) const {
        return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom();
    }
    Point Middle() const { return {Left + Width / 2, Top + Height / 2}; }
    Rect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Width, Height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// How many pixels a rectangle holds, without overflow at any screen size.
inline std::int64_t AreaOf(const Rect& r) {
    return r.Empty() ? 0 : std::int64_t{r.Width} * r.Height;
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    int left = std::max(a.Left, b.Left);
    int top = std::max(a.Top, b.Top);
    int right = std::min(a.Right(), b.Right());
    int bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

inline Rect Union(const Rect& a, const Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int left = std::min(a.Left, b.Left);
    int top = std::min(a.Top, b.Top);
    int right = std::max(a.Right(), b.Right());
    int bottom = std::max(a.Bottom(), b.Bottom());
    return {left, top, right - left, bottom - top};
}

}  // namespace ui
