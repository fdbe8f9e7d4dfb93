// The window surface gives the pages of its rows back once only a small part of the frame has
// changed for a while, keeps the rows of that part, and takes the pages again at a press; where it
// gave them back, it no longer holds the frame until the whole frame is presented again.
#include "platform/sdl/SurfacePages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace ui {
namespace {

using namespace std::chrono_literals;

// A surface in shared memory (as the X server's MIT-SHM segment is) or in private memory, whose
// rows are one page each.
class Memory {
public:
    Memory(int height, bool shared) : height_(height) {
        bytes_ = static_cast<std::size_t>(height) * getpagesize();
        const int flags = shared ? MAP_SHARED | MAP_ANONYMOUS : MAP_PRIVATE | MAP_ANONYMOUS;
        pixels_ = static_cast<Pixel*>(mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, flags, -1, 0));
        const int width = Width();
        std::fill(pixels_, pixels_ + static_cast<std::size_t>(width) * height, Pixel{0x203040});
        surface_ = Bitmap::Over(pixels_, width, height, width);
    }
    ~Memory() { munmap(pixels_, bytes_); }

    Bitmap& Surface() { return surface_; }
    int Width() const { return getpagesize() / static_cast<int>(sizeof(Pixel)); }
    Rect Row(int row) const { return {0, row, Width(), 1}; }

    // Which rows are in memory.
    std::vector<bool> ResidentRows() const {
        std::vector<unsigned char> pages(static_cast<std::size_t>(height_));
        EXPECT_EQ(mincore(pixels_, bytes_, pages.data()), 0);
        std::vector<bool> rows;
        for (unsigned char page : pages) rows.push_back(page & 1);
        return rows;
    }
    std::vector<bool> OnlyRows(int from, int to) const {
        std::vector<bool> rows(static_cast<std::size_t>(height_), false);
        for (int row = from; row < to; ++row) rows[static_cast<std::size_t>(row)] = true;
        return rows;
    }
    std::vector<bool> AllRows() const { return std::vector<bool>(height_, true); }

private:
    int height_;
    std::size_t bytes_ = 0;
    Pixel* pixels_ = nullptr;
    Bitmap surface_;
};

constexpr int kRows = 32;  // a small change is at most 4 of them

class SurfacePagesTest : public ::testing::Test {
protected:
    // Presents the given rows, one rectangle each, at `at` after the start.
    void Present(const std::vector<int>& rows, Duration at) {
        std::vector<Rect> areas;
        for (int row : rows) areas.push_back(memory.Row(row));
        pages.Presented(memory.Surface(), areas, start + at);
    }
    void PresentWhole(Duration at) {
        pages.Presented(memory.Surface(), std::vector<Rect>{memory.Surface().Bounds()}, start + at);
    }

    Memory memory{kRows, true};
    SurfacePages pages{5s};
    TimePoint start = Clock::now();
};

TEST_F(SurfacePagesTest, SmallChangesForAWhileGiveBackTheRowsOutsideThem) {
    PresentWhole(0s);
    Present({10}, 1s);
    Present({12}, 4s);
    EXPECT_EQ(memory.ResidentRows(), memory.AllRows()) << "given back before the wait was over";
    EXPECT_TRUE(pages.HoldsFrame());

    Present({11}, 5s);
    EXPECT_EQ(memory.ResidentRows(), memory.OnlyRows(10, 13));
    EXPECT_FALSE(pages.HoldsFrame());
    EXPECT_EQ(memory.Surface().At(7, 11), Pixel{0x203040}) << "a kept row lost its pixels";

    Present({0}, 6s);  // a large change with those before, but not the whole frame
    EXPECT_FALSE(pages.HoldsFrame());
    PresentWhole(7s);
    EXPECT_TRUE(pages.HoldsFrame());
}

TEST_F(SurfacePagesTest, ALargeChangeStartsTheWaitAnew) {
    Present({10}, 0s);
    Present({2, 20}, 4s);  // with the change before, a box of 19 rows
    Present({10}, 6s);
    EXPECT_EQ(memory.ResidentRows(), memory.AllRows());
    EXPECT_TRUE(pages.HoldsFrame());

    Present({10}, 9s);
    EXPECT_EQ(memory.ResidentRows(), memory.OnlyRows(10, 11));
}

TEST_F(SurfacePagesTest, APressTakesThePagesBackAndStartsTheWaitAnew) {
    Present({10}, 0s);
    Present({10}, 5s);
    ASSERT_EQ(memory.ResidentRows(), memory.OnlyRows(10, 11));

    pages.Pressed(start + 6s);
    EXPECT_EQ(memory.ResidentRows(), memory.AllRows());
    EXPECT_FALSE(pages.HoldsFrame()) << "the pages taken back hold nothing of the frame";
    Present({10}, 10s);
    EXPECT_EQ(memory.ResidentRows(), memory.AllRows());
    Present({10}, 11s);
    EXPECT_EQ(memory.ResidentRows(), memory.OnlyRows(10, 11));
}

TEST(SurfacePages, PrivateMemoryKeepsItsPagesAndTheFrame) {
    Memory memory(kRows, false);
    SurfacePages pages(5s);
    const TimePoint start = Clock::now();
    pages.Presented(memory.Surface(), std::vector<Rect>{memory.Row(10)}, start);
    pages.Presented(memory.Surface(), std::vector<Rect>{memory.Row(10)}, start + 6s);
    EXPECT_EQ(memory.ResidentRows(), memory.AllRows());
    EXPECT_TRUE(pages.HoldsFrame());
}

}  // namespace
}  // namespace ui
