#include "tests/support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace test_support {

// A name no one else has taken: making a folder fails when the name is there already, so the
// folder is this test's alone, on every system.
TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int tries = 0; tries < 100; ++tries) {
        char name[32];
        std::snprintf(name, sizeof name, "opconsole-test-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFF));
        std::filesystem::path path = std::filesystem::temp_directory_path() / name;
        std::error_code error;
        if (std::filesystem::create_directory(path, error)) {
            path_ = std::move(path);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

}  // namespace test_support
