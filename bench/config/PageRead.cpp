// What a click on a menu entry costs in reading: the twenty-five keys of its page file, each
// read opening the file anew.
#include <benchmark/benchmark.h>

#include <string>

#include "config/IniFile.h"

namespace {

void ReadPage(benchmark::State& state, const char* pageFile) {
    config::TIniFile page(std::string(OPCONSOLE_SOURCE_DIR "/ini/") + pageFile);
    std::string keys[25];
    for (int n = 0; n < 25; ++n) keys[n] = "Panel" + std::to_string(n + 1);
    for (auto _ : state)
        for (const std::string& key : keys) benchmark::DoNotOptimize(page.ReadString("1", key, ""));
}

// The sample's fullest page, and a page file that is not there.
BENCHMARK_CAPTURE(ReadPage, FullPage, "Navigation.ini")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPage, MissingPage, "Missing.ini")->Unit(benchmark::kMicrosecond);

}  // namespace
