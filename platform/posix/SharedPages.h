#pragma once
// The pages of a frame in shared memory that the display has copied what it shows from (a Wayland
// buffer, the X server's MIT-SHM segment). While only a few rows change, the pages of the others
// can go back to the system, freed for the display's mapping too; they are taken again before
// they are drawn into in a hurry.
#include <cstddef>

namespace ui {

class SharedPages {
public:
    SharedPages() = default;
    // `bytes` bytes from `start`, rows of `rowBytes` bytes.
    SharedPages(void* start, std::size_t bytes, std::size_t rowBytes);

    // Hands the pages of every row outside [keptTop, keptBottom) back to the system: they read
    // zero again. Only whole pages go back, so the rows kept take the pages they share with their
    // neighbours. False, and nothing given back, where the memory is not shared memory.
    bool GiveBackRowsOutside(int keptTop, int keptBottom);
    // Takes the pages given back again, so that drawing into them later waits for none; their
    // pixels stay lost.
    void TakeBack();

private:
    unsigned char* start_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t rowBytes_ = 0;
    bool givenBack_ = false;
};

}  // namespace ui
