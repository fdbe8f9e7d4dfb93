// What one panel redraw costs in text: a caption of 20 characters in the bar font, glyphs cached.
#include <benchmark/benchmark.h>

#include "ui/text/Text.h"

namespace {

const ui::TFont kBarFont{.Name = "Tahoma", .Height = -27, .Color = ui::clWhite};
constexpr const char* kCaption = "Overview of &systems";  // 20 characters
const ui::Rect kPanel{0, 0, 400, 41};

void DrawPanelCaption(benchmark::State& state, ui::TBiDiMode mode) {
    ui::Bitmap target(kPanel.Width, kPanel.Height);
    for (auto _ : state) {
        ui::DrawCaption(target, kPanel, kPanel, kBarFont, kCaption, ui::TAlignment::taCenter,
                        ui::TVerticalAlignment::taVerticalCenter, mode);
        benchmark::DoNotOptimize(target.Row(0));
    }
}
BENCHMARK_CAPTURE(DrawPanelCaption, LeftToRight, ui::TBiDiMode::bdLeftToRight);
BENCHMARK_CAPTURE(DrawPanelCaption, RightToLeft, ui::TBiDiMode::bdRightToLeft);

void MeasurePanelCaption(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ui::MeasureCaption(kBarFont, kCaption));
}
BENCHMARK(MeasurePanelCaption);

}  // namespace
