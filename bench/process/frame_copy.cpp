// How long one memcpy of a whole frame takes on this machine now, as the anchor beside the
// console's processor time: the median of 101 copies of WIDTH x HEIGHT 32-bit pixels, printed in
// microseconds. Usage: frame_copy WIDTH HEIGHT
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: frame_copy WIDTH HEIGHT\n");
        return 2;
    }
    const std::size_t pixels = std::size_t(std::atoi(argv[1])) * std::atoi(argv[2]);
    std::vector<std::uint32_t> from(pixels, 0x204060), to(pixels);
    std::vector<double> microseconds;
    for (int copy = 0; copy < 101; ++copy) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), pixels * sizeof(std::uint32_t));
        // Keeps the compiler from dropping a copy nobody reads.
        asm volatile("" : : "r"(to.data()) : "memory");
        const auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(microseconds.begin(), microseconds.begin() + 50, microseconds.end());
    std::printf("%.1f\n", microseconds[50]);
    return 0;
}
