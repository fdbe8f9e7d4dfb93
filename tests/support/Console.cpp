/*
 * Gives a test an empty ini folder of its own and makes its parent the program's executable folder
 * while the object lives.
 */
#include "tests/support/Console.h"

#include <fstream>
#include <random>

#include "config/ConfigFolder.h"

namespace scenario {

ConfigFolder::ConfigFolder() {
    root_ = std::filesystem::temp_directory_path() /
            ("opconsole-scenario-" + std::to_string(std::random_device{}()));
    ini_ = root_ / "ini";
    std::filesystem::create_directories(ini_);
    config::SetExecutableFolderForTests(root_.string() + "/");
}

ConfigFolder::~ConfigFolder() {
    config::SetExecutableFolderForTests("");
    // With an error code passed in, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void ConfigFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(ini_ / name, std::ios::binary) << text;
}

}  // namespace scenario
