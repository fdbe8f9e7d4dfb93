// What one panel redraw costs in text: a caption of 20 characters in the bar font. A redraw of an
// unchanged caption draws its kept glyphs; a changed caption (the clock's, every second) is
// shaped first. Beside them, as the anchor of the same run: copying the panel's pixels once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/Text.h"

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

// A caption of 20 characters that differs at every draw, as the clock's does: shaped, then
// drawn. `pattern` holds one "%05d", which makes every caption new.
void DrawChangedCaption(benchmark::State& state, const char* pattern) {
    ui::Bitmap target(kPanel.Width, kPanel.Height);
    char caption[128];
    int count = 0;
    for (auto _ : state) {
        std::snprintf(caption, sizeof caption, pattern, count++ % 100000);
        ui::DrawCaption(target, kPanel, kPanel, kBarFont, caption, ui::TAlignment::taCenter,
                        ui::TVerticalAlignment::taVerticalCenter, ui::TBiDiMode::bdLeftToRight);
        benchmark::DoNotOptimize(target.Row(0));
    }
}
BENCHMARK_CAPTURE(DrawChangedCaption, Latin, "Overview of s%05dms");
BENCHMARK_CAPTURE(DrawChangedCaption, GreekFromAFallbackFace, "Επισκόπηση %05d ος");
BENCHMARK_CAPTURE(DrawChangedCaption, JoinedArabic, "نظرة عامة %05d نظمة");
BENCHMARK_CAPTURE(DrawChangedCaption, JapaneseClock, "8:15:52 2026年12月%05d日");

// The anchor: one copy of the panel's pixels.
void CopyPanel(benchmark::State& state) {
    std::vector<ui::Pixel> from(kPanel.Width * kPanel.Height, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(ui::Pixel));
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(CopyPanel);

}  // namespace
