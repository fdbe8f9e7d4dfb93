// What opconsole-preview costs: the console started on the headless platform, brought to the
// state asked for (the picture alone, the frame, or each page of the sample configuration), and
// the frame written as a PNG file; at 1280 x 720, 1920 x 1080 and 3840 x 2160. Each figure stands
// beside one memcpy of the frame, the median of many, timed in the same run (counters "memcpy_us"
// and "x_memcpy"); a render should stay well under a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigFolder.h"
#include "tools/HeadlessConsole.h"
#include "tools/Png.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

const tools::ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};
// The states: -2 the picture alone, -1 the frame, 0 and up a page of the sample, by menu entry.
const char* const kPages[] = {"Navigation", "Power Grid", "Life Support", "Comms",   "Docking",
                              "Sensors",    "Cargo",      "Medical",      "Habitat", "Diagnostics"};

double MemcpyMicroseconds(std::size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes);
    std::vector<double> times;
    for (int n = 0; n < 21; ++n) {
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

// Everything the preview does after reading its command line.
void Preview(benchmark::State& state) {
    const tools::ScreenSize size = kSizes[state.range(0)];
    const int page = static_cast<int>(state.range(1));
    const std::string out =
        (std::filesystem::temp_directory_path() / "opconsole-preview-bench.png").string();
    config::SetConfigFolder(OPCONSOLE_BUILD_DIR "/ini");
    const std::size_t frameBytes = std::size_t(size.Width) * size.Height * sizeof(ui::Pixel);
    const double memcpy = MemcpyMicroseconds(frameBytes);
    auto start = SteadyClock::now();
    for (auto _ : state) {
        tools::HeadlessConsole console({size}, {2025, 3, 7, 5, 9, 5, 3});
        if (page >= -1) console.ShowFrame();
        if (page >= 0 && !console.ChooseEntry(kPages[page])) state.SkipWithError("no such entry");
        if (std::string error = tools::WritePng(console.Frame(), out); !error.empty())
            state.SkipWithError(error.c_str());
    }
    const double each =
        std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["memcpy_us"] = memcpy;
    state.counters["x_memcpy"] = each / memcpy;
    state.SetLabel(std::to_string(size.Width) + "x" + std::to_string(size.Height) + " " +
                   (page == -2   ? "picture"
                    : page == -1 ? "frame"
                                 : kPages[page]));
    config::SetConfigFolder("");
    std::filesystem::remove(out);
}
BENCHMARK(Preview)
    ->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(-2, 9, 1)})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2);

}  // namespace
