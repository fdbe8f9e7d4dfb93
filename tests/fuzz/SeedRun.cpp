// The seeds of a fuzzer, each run once through its check, in a build without libFuzzer: a
// difference between the reader and the reference that a seed already shows fails the normal
// test run, not only the fuzzing one. Usage: seeds_<fuzzer> FOLDER
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    int seeds = 0;
    // A difference aborts inside the check, after it has printed both answers.
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const std::string bytes = Contents(entry.path());
        std::printf("%s\n", entry.path().filename().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++seeds;
    }
    // A folder without seeds would pass while checking nothing.
    if (seeds == 0) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 1;
    }
    std::printf("%d seeds passed the check\n", seeds);
    return 0;
}
