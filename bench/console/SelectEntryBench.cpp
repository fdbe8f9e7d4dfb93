// From the click on a menu entry to the presented frame, on a full HD screen: the page file's
// twenty-five keys are read, the page screen is shown anew and the frame is composed.
#include <benchmark/benchmark.h>

#include <string>

#include "Console.h"
#include "screens/Palette.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"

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
    scenario::ConfigFolder folder;
    folder.Write("default.ini", "[FormLeft]\nPanel2=Power Grid\nPanel3=Life Support\n");
    folder.Write("PowerGrid.ini", FullPage("GRID"));
    folder.Write("LifeSupport.ini", FullPage("AIR"));
    scenario::Console console({.Monitors = {{0, 0, 1920, 1080}}});
    console.Click({960, 200});  // lays out the frame
    // Two entries in turn, so that no two clicks make a double-click and every page differs.
    const ui::Point entries[] = {MiddleOf(*screens::FormLeft->Panel2),
                                 MiddleOf(*screens::FormLeft->Panel3)};
    std::size_t next = 0;
    for (auto _ : state) {
        console.Click(entries[next]);
        next = 1 - next;
    }
    if (!screens::FormSystem->Visible() || screens::FormSystem->Panel25->Caption().empty())
        state.SkipWithError("the page was not shown");
}
BENCHMARK(BM_ClickMenuEntryToPresentedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
