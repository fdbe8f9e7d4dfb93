// What a click on a menu entry costs in reading: the twenty-five keys of its page file, read in
// one pass. Beside the sample's pages, a page file as large as a file that is read may be, and
// one of 200 MB of short lines, which is read as missing. The anchor reads the same bytes with
// nothing done to them; peak memory is the process's, after every case before it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/IniFile.h"

namespace {

constexpr std::uintmax_t kHugeBytes = 200'000'000;

std::array<std::string, 25> PageKeyNames() {
    std::array<std::string, 25> names;
    for (std::size_t n = 0; n < names.size(); ++n) names[n] = "Panel" + std::to_string(n + 1);
    return names;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A page file of `size` bytes in the temporary folder, removed when the benchmark ends: short
// log lines in section 1, its keys at the very end.
class LargePage {
public:
    LargePage(const char* name, std::uintmax_t size)
        : path_((std::filesystem::temp_directory_path() / name).string()) {
        Write(size);
    }
    ~LargePage() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    void Write(std::uintmax_t size) const;
    std::string path_;
};

void LargePage::Write(std::uintmax_t size) const {
    std::string tail;
    for (int n = 1; n <= 25; ++n)
        tail += "Panel" + std::to_string(n) + "=FIELD " + std::to_string(n) + "\n";
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file << "[1]\n";
    std::uintmax_t written = 4;
    const std::string line = "Entry=0123456789 abcdefghij\n";
    while (written + line.size() + tail.size() <= size) {
        file << line;
        written += line.size();
    }
    file << std::string(size - written - tail.size(), ';') << '\n';
    file.seekp(static_cast<std::streamoff>(size - tail.size()));
    file << tail;
}

void ReadPage(benchmark::State& state, const std::string& path) {
    config::TIniFile page(path);
    const std::array<std::string, 25> names = PageKeyNames();
    std::array<config::IniKey, 25> keys;
    for (std::size_t n = 0; n < keys.size(); ++n) keys[n] = {"1", names[n]};
    // The line that reports a file over the limit would fill the output.
    const int savedStderr = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    for (auto _ : state) {
        config::IniValues values = page.ReadKeys(keys);
        for (const std::string& name : names)
            benchmark::DoNotOptimize(values.ReadString("1", name, ""));
    }
    dup2(savedStderr, STDERR_FILENO);
    close(nowhere);
    close(savedStderr);
    state.counters["peak_MB"] = PeakMegabytes();
}

// The anchor: the file's bytes read once into a 64 KiB buffer, as the reader reads them.
void ReadBytesOnly(benchmark::State& state, const std::string& path) {
    std::string buffer(64 * 1024, '\0');
    for (auto _ : state) {
        int fd = open(path.c_str(), O_RDONLY);
        while (read(fd, buffer.data(), buffer.size()) > 0) benchmark::ClobberMemory();
        close(fd);
    }
}

const std::string kSample = OPCONSOLE_SOURCE_DIR "/ini/";

// The sample's fullest page, and a page file that is not there.
BENCHMARK_CAPTURE(ReadPage, FullPage, kSample + "Navigation.ini")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPage, MissingPage, kSample + "Missing.ini")->Unit(benchmark::kMicrosecond);

const LargePage kLimitPage("opconsole-bench-limit.ini", config::kMaxIniFileBytes);
BENCHMARK_CAPTURE(ReadPage, PageAtTheLimit, kLimitPage.Path())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadBytesOnly, PageAtTheLimit, kLimitPage.Path())->Unit(benchmark::kMillisecond);

const LargePage kHugePage("opconsole-bench-200MB.ini", kHugeBytes);
BENCHMARK_CAPTURE(ReadPage, Page200MB, kHugePage.Path())->Unit(benchmark::kMillisecond);

}  // namespace
