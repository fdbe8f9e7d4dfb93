// What redrawing the console costs with the whole frame shown (the picture, the three bars and a
// page), at screen sizes from 1280 x 1024 to 3840 x 2160: the full frame, the clock's rectangle,
// one panel and the top bar. Each figure is the median processor time of a run, beside a memcpy
// of the frame or a whole-frame compose run between them ("memcpy_us", "x_memcpy"; "frame_us",
// "x_frame"). Presenting only records the rectangles, as the real platform hands its surface
// over without a copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/Anchor.h"
#include "config/ConfigFolder.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"
#include "tests/support/Console.h"

namespace {

using namespace screens;

// The console framed as a user leaves it: the background clicked, a menu entry chosen.
class FramedConsole {
public:
    explicit FramedConsole(const benchmark::State& state)
        : width_(static_cast<int>(state.range(0))),
          height_(static_cast<int>(state.range(1))),
          console_({.Monitors = {{0, 0, width_, height_}}, .KeepsPresentedFrame = false}) {
        // The sample configuration lies beside the build's executables.
        config::SetExecutableFolderForTests(OPCONSOLE_BUILD_DIR "/");
        console_.Click({width_ / 2, height_ / 2});
        console_.Platform().AdvanceClock(ui::Duration(1000));
        const ui::Rect entry = FormLeft->Panel1->FormRect();
        console_.Click(
            {FormLeft->Left() + entry.Left + entry.Width / 2, FormLeft->Top() + entry.Top + 5});
    }
    ~FramedConsole() { config::SetExecutableFolderForTests(""); }

    ui::TApplication& Application() { return console_.Application(); }
    ui::HeadlessPlatform& Platform() { return console_.Platform(); }
    std::size_t FrameBytes() const { return std::size_t(width_) * height_ * sizeof(ui::Pixel); }
    // The five screens, bottom to top.
    static std::vector<ui::TForm*> Forms() {
        return {FormBack, FormTop, FormBottom, FormLeft, FormSystem};
    }
    static bool AllShown() {
        return std::ranges::all_of(Forms(), [](ui::TForm* form) { return form->Visible(); });
    }
    // The window's pixels are lost (an expose): the whole frame is composed from the windows'
    // current buffers and presented.
    void ComposeFullFrame() {
        console_.Platform().Inject({.Kind = ui::Event::Type::SurfaceLost});
        console_.Application().ProcessMessages();
    }

private:
    int width_;
    int height_;
    scenario::Console console_;
};

void ScreenSizes(benchmark::internal::Benchmark* benchmark) {
    for (auto [width, height] : {std::pair{1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}})
        benchmark->Args({width, height});
    benchmark->ArgNames({"w", "h"});
}

// Every window repaints its whole buffer, and the frame is composed and presented anew.
void RepaintAndComposeFullFrame(benchmark::State& state) {
    FramedConsole framed(state);
    if (!framed.AllShown()) state.SkipWithError("the frame is not laid out");
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(framed.FrameBytes()), [&] {
        for (ui::TForm* form : FramedConsole::Forms())
            form->InvalidateRect({0, 0, form->Width(), form->Height()});
        framed.Application().Flush();
    });
}
BENCHMARK(RepaintAndComposeFullFrame)->Apply(ScreenSizes)->Unit(benchmark::kMillisecond);

// The windows' buffers are current; only the frame is composed from them and presented, as when
// the surface is exposed again.
void ComposeFullFrame(benchmark::State& state) {
    FramedConsole framed(state);
    if (!framed.AllShown()) state.SkipWithError("the frame is not laid out");
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(framed.FrameBytes()),
                         [&] { framed.ComposeFullFrame(); });
}
BENCHMARK(ComposeFullFrame)->Apply(ScreenSizes)->Unit(benchmark::kMillisecond);

// The clock's pixels: repainted, composed through every window above the picture and presented.
void RedrawClock(benchmark::State& state) {
    FramedConsole framed(state);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(framed.FrameBytes()), [&] {
        FormTop->PanelTimeDate->Invalidate();
        framed.Application().Flush();
    });
}
// The anchor runs after every run, untimed, so a fixed count keeps the whole short.
BENCHMARK(RedrawClock)
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// A whole tick a second later: the clock's new caption and the lamp's new colour, drawn and
// presented; beside a whole-frame compose.
void ClockTick(benchmark::State& state) {
    FramedConsole framed(state);
    bench::AgainstAnchor(
        state, "frame", [&] { framed.ComposeFullFrame(); },
        [&] {
            framed.Platform().AdvanceClock(ui::Duration(1000));
            FormTop->Timer1->OnTimer(FormTop->Timer1);
            framed.Application().Flush();
        });
}
BENCHMARK(ClockTick)
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// One menu entry repainted: its fill and a caption of 20 characters in the bar font (-27 px).
void RepaintPanelCaption(benchmark::State& state) {
    FramedConsole framed(state);
    ui::TPanel& entry = *FormLeft->Panel2;
    entry.SetCaption("Overview of &systems");
    for (auto _ : state) {
        entry.Invalidate();
        benchmark::DoNotOptimize(FormLeft->PaintInvalidated());
    }
}
BENCHMARK(RepaintPanelCaption)
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMicrosecond);

// The top bar, as wide as the screen, repainted in full into its buffer.
void RepaintTopBar(benchmark::State& state) {
    FramedConsole framed(state);
    if (FormTop->Width() != state.range(0)) state.SkipWithError("the top bar is not screen wide");
    for (auto _ : state) {
        FormTop->InvalidateRect({0, 0, FormTop->Width(), FormTop->Height()});
        benchmark::DoNotOptimize(FormTop->PaintInvalidated());
    }
}
BENCHMARK(RepaintTopBar)->Args({1920, 1080})->ArgNames({"w", "h"})->Unit(benchmark::kMicrosecond);

}  // namespace
