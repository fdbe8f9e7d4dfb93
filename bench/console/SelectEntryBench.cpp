// From the click on a menu entry to the presented frame: the page file's twenty-five keys are
// read, the page screen is hidden and shown anew, and what changed is composed and presented.
// Each click is set beside a whole-frame compose of the same console, run between the clicks
// ("frame_us", "x_frame").
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Anchor.h"
#include "screens/Palette.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "tests/support/Console.h"

namespace {

std::string FullPage(const std::string& name) {
    std::string text = "[1]\n";
    for (int n = 1; n <= 25; ++n)
        text += "Panel" + std::to_string(n) + "=" + name + " " + std::to_string(n) + "\n";
    return text;
}

ui::Point MiddleOf(const ui::TControl& control) {
    const ui::TForm& form = *control.Form();
    return {form.Left() + control.Left() + control.Width() / 2,
            form.Top() + control.Top() + control.Height() / 2};
}

void BM_ClickMenuEntryToPresentedFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    scenario::ConfigFolder folder;
    folder.Write("default.ini", "[FormLeft]\nPanel2=Power Grid\nPanel3=Life Support\n");
    folder.Write("PowerGrid.ini", FullPage("GRID"));
    folder.Write("LifeSupport.ini", FullPage("AIR"));
    scenario::Console console({.Monitors = {{0, 0, width, height}}, .KeepsPresentedFrame = false});
    console.Click({width / 2, height / 5});  // lays out the frame
    // Two entries in turn, so that no two clicks make a double-click and every page differs.
    const ui::Point entries[] = {MiddleOf(*screens::FormLeft->Panel2),
                                 MiddleOf(*screens::FormLeft->Panel3)};
    std::size_t next = 0;
    auto click = [&] {
        console.Click(entries[next]);
        next = 1 - next;
    };
    auto composeFrame = [&] {
        console.Platform().Inject({.Kind = ui::Event::Type::SurfaceLost});
        console.Application().ProcessMessages();
    };
    click();
    bench::AgainstAnchor(state, "frame", composeFrame, click);
    if (!screens::FormSystem->Visible() || screens::FormSystem->Panel25->Caption().empty())
        state.SkipWithError("the page was not shown");
}
BENCHMARK(BM_ClickMenuEntryToPresentedFrame)
    ->Args({1280, 1024})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Args({3840, 2160})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
