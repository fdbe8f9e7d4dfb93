// What redrawing the console costs on a 1920 x 1080 screen with the whole frame shown (the picture,
// the three bars and a page): the full frame, the clock's rectangle, one panel and the top bar.
// The frame and the clock are each set beside one memcpy of as many bytes, timed in the same run
// (the median of many; counters "memcpy_us" and "x_memcpy"): composing the full frame should stay
// within 4 of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "Console.h"
#include "config/ConfigFolder.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace {

using namespace screens;
using SteadyClock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The console framed as a user leaves it: the background clicked, a menu entry chosen.
class FramedConsole {
public:
    FramedConsole() {
        // The sample configuration lies beside the build's executables.
        config::SetExecutableFolderForTests(OPCONSOLE_BUILD_DIR "/");
        console_.Click({kScreenWidth / 2, kScreenHeight / 2});
        console_.Platform().AdvanceClock(ui::Duration(1000));
        const ui::Rect entry = FormLeft->Panel1->FormRect();
        console_.Click(
            {FormLeft->Left() + entry.Left + entry.Width / 2, FormLeft->Top() + entry.Top + 5});
    }
    ~FramedConsole() { config::SetExecutableFolderForTests(""); }

    ui::TApplication& Application() { return console_.Application(); }
    ui::HeadlessPlatform& Platform() { return console_.Platform(); }
    // The five screens, bottom to top.
    static std::vector<ui::TForm*> Forms() {
        return {FormBack, FormTop, FormBottom, FormLeft, FormSystem};
    }
    static bool AllShown() {
        return std::ranges::all_of(Forms(), [](ui::TForm* form) { return form->Visible(); });
    }

private:
    scenario::Console console_{{.Monitors = {{0, 0, kScreenWidth, kScreenHeight}}}};
};

// The time of one memcpy of `bytes`, the median of many, in microseconds.
double MemcpyMicroseconds(std::size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes);
    const std::size_t rounds = std::clamp<std::size_t>((256u << 20) / bytes, 21, 20001);
    std::vector<double> times;
    for (std::size_t n = 0; n < rounds; ++n) {
        auto start = SteadyClock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        times.push_back(
            std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Runs `redraw` as the benchmark's loop and sets its time beside a memcpy of `bytes`.
template <class Redraw>
void AgainstMemcpy(benchmark::State& state, std::size_t bytes, Redraw redraw) {
    const double memcpy = MemcpyMicroseconds(bytes);
    auto start = SteadyClock::now();
    for (auto _ : state) redraw();
    const double each =
        std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count() /
        state.iterations();
    state.counters["memcpy_us"] = memcpy;
    state.counters["x_memcpy"] = each / memcpy;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

constexpr std::size_t kFrameBytes = std::size_t{kScreenWidth} * kScreenHeight * sizeof(ui::Pixel);

// Every window repaints its whole buffer, and the frame is composed and presented anew.
void RepaintAndComposeFullFrame(benchmark::State& state) {
    FramedConsole framed;
    if (!framed.AllShown()) state.SkipWithError("the frame is not laid out");
    AgainstMemcpy(state, kFrameBytes, [&] {
        for (ui::TForm* form : FramedConsole::Forms())
            form->InvalidateRect({0, 0, form->Width(), form->Height()});
        framed.Application().Flush();
    });
}
BENCHMARK(RepaintAndComposeFullFrame)->Unit(benchmark::kMillisecond);

// The windows' buffers are current; only the frame is composed from them and presented, as when
// the surface is exposed again.
void ComposeFullFrame(benchmark::State& state) {
    FramedConsole framed;
    if (!framed.AllShown()) state.SkipWithError("the frame is not laid out");
    AgainstMemcpy(state, kFrameBytes, [&] {
        framed.Application().FormMoved(FormBack, FormBack->BoundsRect());
        framed.Application().Flush();
    });
}
BENCHMARK(ComposeFullFrame)->Unit(benchmark::kMillisecond);

// The clock's 200 x 23 pixels: repainted, composed through every window above the picture and
// presented.
void RedrawClock(benchmark::State& state) {
    FramedConsole framed;
    const ui::Rect clock = FormTop->PanelTimeDate->BoundsRect();
    AgainstMemcpy(state, std::size_t(clock.Width) * clock.Height * sizeof(ui::Pixel), [&] {
        FormTop->PanelTimeDate->Invalidate();
        framed.Application().Flush();
    });
}
BENCHMARK(RedrawClock)->Unit(benchmark::kMicrosecond);

// A whole tick a second later: the clock's new caption and the lamp's new colour, drawn and
// presented.
void ClockTick(benchmark::State& state) {
    FramedConsole framed;
    for (auto _ : state) {
        framed.Platform().AdvanceClock(ui::Duration(1000));
        FormTop->Timer1->OnTimer(FormTop->Timer1);
        framed.Application().Flush();
    }
}
BENCHMARK(ClockTick)->Unit(benchmark::kMicrosecond);

// One menu entry repainted: its fill and a caption of 20 characters in the bar font (-27 px).
void RepaintPanelCaption(benchmark::State& state) {
    FramedConsole framed;
    ui::TPanel& entry = *FormLeft->Panel2;
    entry.SetCaption("Overview of &systems");
    for (auto _ : state) {
        entry.Invalidate();
        benchmark::DoNotOptimize(FormLeft->PaintInvalidated());
    }
}
BENCHMARK(RepaintPanelCaption)->Unit(benchmark::kMicrosecond);

// The top bar, 1920 pixels wide, repainted in full into its buffer.
void RepaintTopBar(benchmark::State& state) {
    FramedConsole framed;
    if (FormTop->Width() != kScreenWidth) state.SkipWithError("the top bar is not screen wide");
    for (auto _ : state) {
        FormTop->InvalidateRect({0, 0, FormTop->Width(), FormTop->Height()});
        benchmark::DoNotOptimize(FormTop->PaintInvalidated());
    }
}
BENCHMARK(RepaintTopBar)->Unit(benchmark::kMicrosecond);

}  // namespace
