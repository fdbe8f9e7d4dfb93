#pragma once
// Figures that mean something on a shared, noisy machine: each is the median processor time of
// many runs of this thread, set beside an anchor measured the same way in the same process (a
// memcpy of the frame, a whole-frame compose), so that the ratio holds when the absolute time
// does not.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <string>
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

// The median time of one run of `work`, taken in batches of at least 200 µs so that reading
// the clock weighs nothing beside what it measures.
template <class Work>
double MedianMicroseconds(Work work, int samples = 31) {
    work();  // warms caches and the allocator
    int batch = 1;
    while (batch < (1 << 20)) {
        const double start = ThreadMicroseconds();
        for (int i = 0; i < batch; ++i) work();
        if (ThreadMicroseconds() - start >= 200) break;
        batch *= 2;
    }
    std::vector<double> times;
    for (int n = 0; n < samples; ++n) {
        const double start = ThreadMicroseconds();
        for (int i = 0; i < batch; ++i) work();
        times.push_back((ThreadMicroseconds() - start) / batch);
    }
    return Median(std::move(times));
}

// The median time of one memcpy of `bytes`.
inline double MemcpyMicroseconds(std::size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 2);
    return MedianMicroseconds([&] {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}

// Runs `work` as the benchmark's loop, each run timed on its own, and reports the median run
// ("us") beside the anchor ("<anchor>_us") and their ratio ("x_<anchor>").
template <class Work>
void AgainstAnchor(benchmark::State& state, const std::string& anchor, double anchorMicroseconds,
                   Work work) {
    std::vector<double> times;
    for (auto _ : state) {
        const double start = ThreadMicroseconds();
        work();
        times.push_back(ThreadMicroseconds() - start);
    }
    const double median = Median(std::move(times));
    state.counters["us"] = median;
    state.counters[anchor + "_us"] = anchorMicroseconds;
    state.counters["x_" + anchor] = median / anchorMicroseconds;
}

}  // namespace bench
