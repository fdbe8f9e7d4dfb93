// The parts of a bitmap that wait for a repaint: whatever rectangles come in, what comes out
// covers each of them, holds no pixel twice, and is at most 32 rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gfx/DirtyRegion.h"

namespace {

using ui::Rect;

constexpr std::size_t kMostAreas = 32;

bool Touch(const Rect& a, const Rect& b) {
    return a.Left <= b.Right() && b.Left <= a.Right() && a.Top <= b.Bottom() && b.Top <= a.Bottom();
}

// Rectangles of every size up to a quarter of a 400 x 300 area, some of them empty.
std::vector<Rect> RandomRectangles(std::mt19937& random) {
    std::vector<Rect> rectangles(1 + random() % 90);
    for (Rect& r : rectangles)
        r = {static_cast<int>(random() % 400), static_cast<int>(random() % 300),
             static_cast<int>(random() % 100), static_cast<int>(random() % 75)};
    return rectangles;
}

// What the region promises of the rectangles it hands over for these inputs; empty when kept.
std::string BrokenPromise(const std::vector<Rect>& inputs, const std::vector<Rect>& out) {
    if (out.size() > kMostAreas) return "more than the cap";
    Rect bounds;
    for (const Rect& in : inputs) bounds = ui::Union(bounds, in);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i].Empty()) return "an empty rectangle";
        if (ui::Intersect(out[i], bounds) != out[i]) return "beyond the inputs' bounds";
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (Touch(out[i], out[j])) return "two rectangles overlap or touch";
    }
    // The rectangles handed over do not overlap, so an input is covered when the parts of it
    // that they hold add up to all of it.
    for (const Rect& in : inputs) {
        std::int64_t held = 0;
        for (const Rect& r : out) held += AreaOf(ui::Intersect(in, r));
        if (held != AreaOf(in)) return "an input not covered";
    }
    return {};
}

TEST(DirtyRegion, RandomRectanglesComeOutCoveredApartAndAtMostTheCap) {
    std::mt19937 random(20261215);
    std::size_t roundsAtTheCap = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::vector<Rect> inputs = RandomRectangles(random);
        ui::DirtyRegion region;
        for (const Rect& r : inputs) region.Add(r);
        const std::vector<Rect> out = region.Take();
        ASSERT_EQ(BrokenPromise(inputs, out), "") << "round " << round;
        EXPECT_TRUE(region.Empty());
        if (out.size() == kMostAreas) ++roundsAtTheCap;
    }
    // Small scattered rectangles in the same way, so that the cap is reached and passed often.
    for (int round = 0; round < 1000; ++round) {
        std::vector<Rect> inputs(kMostAreas + random() % 60);
        for (Rect& r : inputs)
            r = {static_cast<int>(random() % 1000), static_cast<int>(random() % 1000),
                 static_cast<int>(1 + random() % 8), static_cast<int>(1 + random() % 8)};
        ui::DirtyRegion region;
        for (const Rect& r : inputs) region.Add(r);
        const std::vector<Rect> out = region.Take();
        ASSERT_EQ(BrokenPromise(inputs, out), "") << "scattered round " << round;
        if (out.size() == kMostAreas) ++roundsAtTheCap;
    }
    EXPECT_GT(roundsAtTheCap, 500u) << "the cap was seldom reached";
}

// Ten-pixel squares twenty pixels apart in rows of eight: none touches another.
std::vector<Rect> SeparateSquares(std::size_t count) {
    std::vector<Rect> squares;
    for (std::size_t i = 0; i < count; ++i)
        squares.push_back({static_cast<int>(i % 8) * 20, static_cast<int>(i / 8) * 20, 10, 10});
    return squares;
}

std::vector<Rect> Sorted(std::vector<Rect> rectangles) {
    std::sort(rectangles.begin(), rectangles.end(), [](const Rect& a, const Rect& b) {
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    });
    return rectangles;
}

// A page of twenty-five panels, or up to 32 separate areas, is repainted area by area.
TEST(DirtyRegion, UpToTheCapSeparateRectanglesComeOutAsTheyWent) {
    for (std::size_t count : {1u, 25u, 32u}) {
        ui::DirtyRegion region;
        for (const Rect& r : SeparateSquares(count)) region.Add(r);
        EXPECT_EQ(Sorted(region.Take()), SeparateSquares(count)) << count;
    }
}

// One more than the cap: the two whose joining adds the fewest pixels are joined, the rest stay.
TEST(DirtyRegion, BeyondTheCapTheCheapestPairIsJoined) {
    ui::DirtyRegion region;
    const std::vector<Rect> squares = SeparateSquares(kMostAreas);
    for (const Rect& r : squares) region.Add(r);
    region.Add({20, 12, 10, 4});  // two rows below the second square, four above the tenth

    std::vector<Rect> expected = squares;
    expected[1] = {20, 0, 10, 16};
    EXPECT_EQ(Sorted(region.Take()), Sorted(expected));
}

}  // namespace
