#pragma once
// The whole console on the headless platform, driven as a user would drive it, and a
// configuration folder of the test's own.
#include <filesystem>
#include <string>

#include "tools/HeadlessConsole.h"

namespace scenario {

// The whole console on the headless platform, as the tools and benchmarks drive it.
using Console = tools::HeadlessConsole;

// A configuration folder of the test's own, removed at the end.
class ConfigFolder {
public:
    ConfigFolder();
    ~ConfigFolder();
    // Writes `text` as the file `name` in the ini folder.
    void Write(const std::string& name, const std::string& text) const;
    const std::filesystem::path& IniFolder() const { return ini_; }

private:
    std::filesystem::path root_;
    std::filesystem::path ini_;
};

}  // namespace scenario
