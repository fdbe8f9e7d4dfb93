// A buffer hands the pages of the rows it need not keep back to the system, keeps the others'
// pixels, and takes all of them again before a large change, so that drawing then waits for none.
#include "platform/wayland/ShmBuffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>
#include <vector>

#include "tests/wayland/FrameKeeper.h"

namespace ui {
namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_shm_interface.name) == 0)
        *static_cast<wl_shm**>(data) =
            static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// Which of the buffer's rows are in memory, a row being a page here.
std::vector<bool> ResidentRows(const ShmBuffer& buffer) {
    std::vector<unsigned char> pages(buffer.Bytes / static_cast<std::size_t>(getpagesize()));
    EXPECT_EQ(mincore(buffer.Pixels, buffer.Bytes, pages.data()), 0);
    std::vector<bool> rows;
    for (unsigned char page : pages) rows.push_back(page & 1);
    return rows;
}

TEST(ShmBuffer, GivesBackTheRowsOutsideThoseKeptAndTakesThemAgain) {
    test::FrameKeeper keeper(test::FrameKeeper::Hold::UntilNext);
    wl_registry* registry = wl_display_get_registry(keeper.Client());
    wl_shm* shm = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &shm);
    wl_display_roundtrip(keeper.Client());
    ASSERT_NE(shm, nullptr);
    {
        // Rows of one page each.
        const int width = getpagesize() / static_cast<int>(sizeof(Pixel)), height = 12;
        auto buffer = ShmBuffer::Create(shm, width, height);
        ASSERT_NE(buffer, nullptr);
        std::fill(buffer->Pixels, buffer->Pixels + width * height, Pixel{0x203040});
        buffer->Stale.Take();

        buffer->GiveBackRowsOutside(4, 7);
        std::vector<bool> kept(height, false);
        for (int row = 4; row < 7; ++row) kept[row] = true;
        EXPECT_EQ(ResidentRows(*buffer), kept);
        std::vector<Rect> stale = buffer->Stale.Take();
        EXPECT_EQ(stale, (std::vector<Rect>{{0, 0, width, 4}, {0, 7, width, 5}}));

        buffer->Pages.TakeBack();
        EXPECT_EQ(ResidentRows(*buffer), std::vector<bool>(height, true));
        for (int row = 4; row < 7; ++row)
            EXPECT_EQ(buffer->Pixels[row * width + width / 2], Pixel{0x203040}) << "row " << row;
    }
    wl_shm_destroy(shm);
    wl_registry_destroy(registry);
    wl_display_roundtrip(keeper.Client());
}

}  // namespace
}  // namespace ui
