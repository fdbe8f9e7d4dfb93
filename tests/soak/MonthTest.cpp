// A month of running: the whole console through thirty days of one-second clock ticks, with a
// user's click every ten minutes, holds no more memory at the end than after its first day.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

#include "tests/scenario/Steps.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef UNDER_ADDRESS_SANITIZER
// From the sanitizer's interface; GCC does not install its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace scenario {
namespace {

using namespace std::chrono_literals;

struct MemoryUse {
    long long Heap;      // bytes handed out by the allocator and not yet given back
    long long Resident;  // bytes of the process held in memory
};

// Under AddressSanitizer its own allocator serves every block and keeps freed ones in a
// quarantine that the resident size counts: there the heap is the sanitizer's count of live
// bytes, and the resident size tells nothing about leaks.
#ifdef UNDER_ADDRESS_SANITIZER
constexpr bool kResidentShowsLeaks = false;
long long HeapInUse() { return static_cast<long long>(__sanitizer_get_current_allocated_bytes()); }
#else
constexpr bool kResidentShowsLeaks = true;
long long HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
}
#endif

MemoryUse MeasureMemory() {
    long long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {HeapInUse(), residentPages * sysconf(_SC_PAGESIZE)};
}

using Step = std::function<void(Console&)>;

// What the user does, one step every ten minutes and then again from the start: opens the frame
// with a click on the picture, chooses each menu entry in turn, and goes back twice to the
// picture alone.
std::vector<Step> UserRound() {
    std::vector<Step> round{[](Console& console) { ClickBackground(console); }};
    for (ui::TPanel* entry : MenuEntries())
        round.push_back([entry](Console& console) { ClickOn(console, *entry); });
    const Step back = [](Console& console) { ClickOn(console, *screens::FormBottom->Panel2); };
    round.push_back(back);
    round.push_back(back);
    return round;
}

class Month : public ::testing::Test {
protected:
    Month() { CopySampleConfiguration(folder); }

    // Lets `days` pass, step by step of the user's round.
    void Live(int days) {
        constexpr auto kBetweenSteps = 10min;
        const int steps = days * 24h / kBetweenSteps;
        for (int n = 0; n < steps; ++n, ++step) {
            round[step % round.size()](console);
            console.Advance(kBetweenSteps);
            console.Platform().ForgetPresentations();
        }
    }

    ConfigFolder folder;
    Console console{{.Monitors = {{0, 0, 1920, 1080}}}};
    std::vector<Step> round = UserRound();
    std::size_t step = 0;
};

TEST_F(Month, MemoryStaysFlatOverThirtyDays) {
    // The first day fills what is filled once: glyphs of every digit, the pages' texts.
    Live(1);
    const MemoryUse warm = MeasureMemory();
    Live(29);
    const MemoryUse end = MeasureMemory();
    std::printf(
        "after the first day: heap %.1f MB, resident %.1f MB; over the next 29 days: "
        "heap %+lld bytes, resident %+lld bytes\n",
        warm.Heap / 1e6, warm.Resident / 1e6, end.Heap - warm.Heap, end.Resident - warm.Resident);

    // Thirty days on from 9:05:03 am on 3/7/25, and the 4,320 pauses of half a second before
    // the user's clicks.
    EXPECT_EQ(screens::FormTop->PanelTimeDate->Caption(), "9:41:07 am 4/6/25");
    // A leak of one byte a tick would add 2.5 MB.
    EXPECT_LE(end.Heap - warm.Heap, 256 * 1024);
    if (kResidentShowsLeaks) {
        EXPECT_LE(end.Resident - warm.Resident, 1024 * 1024);
    }
}

}  // namespace
}  // namespace scenario
