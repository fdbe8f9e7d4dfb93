// A caption is shaped when it is new, not at every redraw; the line used longest ago makes room.
#include "text/LineCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::TBiDiMode;

class LineCacheTest : public testing::Test {
protected:
    // The width of the line the cache gives, counting how often a line had to be shaped.
    int Find(const std::string& caption, TBiDiMode mode = TBiDiMode::bdLeftToRight) {
        return cache
            .Find(fonts, caption, mode,
                  [&] {
                      ++shaped;
                      return ui::ShapedLine{.Width = static_cast<int>(caption.size())};
                  })
            .Width;
    }

    ui::FontSet& fonts = ui::FontSet::ForHeight(-27);
    ui::LineCache cache{2};
    int shaped = 0;
};

TEST_F(LineCacheTest, ShapesACaptionOnceWhileItIsInUse) {
    EXPECT_EQ(Find("Overview"), 8);
    EXPECT_EQ(Find("Overview"), 8);
    EXPECT_EQ(Find("Overview"), 8);
    EXPECT_EQ(shaped, 1);
}

TEST_F(LineCacheTest, KeepsEachReadingOrderApart) {
    Find("Overview.");
    Find("Overview.", TBiDiMode::bdRightToLeft);
    EXPECT_EQ(shaped, 2);
}

TEST_F(LineCacheTest, TheLineUsedLongestAgoMakesRoom) {
    Find("MAIN");
    Find("10:00:00");
    Find("MAIN");      // now the most recent
    Find("10:00:01");  // full: "10:00:00" goes
    EXPECT_EQ(shaped, 3);
    Find("MAIN");
    EXPECT_EQ(shaped, 3);
    Find("10:00:00");
    EXPECT_EQ(shaped, 4);
}

TEST_F(LineCacheTest, ClearForgetsEverything) {
    Find("MAIN");
    cache.Clear();
    Find("MAIN");
    EXPECT_EQ(shaped, 2);
}

}  // namespace
