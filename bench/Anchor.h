#pragma once
// Figures that mean something on a shared, noisy machine: each is the median processor time of
// many runs on this thread, set beside an anchor run between them and timed the same way (a
// memcpy of the frame, a whole-frame compose), so that the ratio holds when the absolute time
// does not.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Processor time of the calling thread, in microseconds.
inline double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A memcpy of `bytes`, from and to buffers of its own.
class Memcpy {
public:
    explicit Memcpy(std::size_t bytes) : from_(bytes, 1), to_(bytes, 2) {}
    void operator()() {
        std::memcpy(to_.data(), from_.data(), from_.size());
        benchmark::DoNotOptimize(to_.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<char> from_;
    std::vector<char> to_;
};

// Runs `work` as the benchmark's loop and `anchor` after each run, outside the benchmark's own
// timing, so that both meet the same load; reports the median run of each ("us",
// "<name>_us") and their ratio ("x_<name>").
template <class Work, class Anchor>
void AgainstAnchor(benchmark::State& state, const std::string& name, Anchor anchor, Work work) {
    std::vector<double> times, anchorTimes;
    for (auto _ : state) {
        double start = ThreadMicroseconds();
        work();
        times.push_back(ThreadMicroseconds() - start);
        state.PauseTiming();
        start = ThreadMicroseconds();
        anchor();
        anchorTimes.push_back(ThreadMicroseconds() - start);
        state.ResumeTiming();
    }
    const double median = Median(std::move(times));
    const double anchorMedian = Median(std::move(anchorTimes));
    state.counters["us"] = median;
    state.counters[name + "_us"] = anchorMedian;
    state.counters["x_" + name] = median / anchorMedian;
}

}  // namespace bench
