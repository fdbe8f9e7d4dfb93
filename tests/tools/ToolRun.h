#pragma once
// Runs a built tool as a user would, and keeps what it printed and how it ended; and a folder of
// the test's own for the configurations it runs on.
#include <filesystem>
#include <string>
#include <vector>

namespace tools_test {

struct ToolRun {
    int ExitCode = -1;  // -1: it did not end normally (a crash)
    std::string Out;
    std::string Err;
};

// `tool` is a file name in the build folder; the environment holds only LC_ALL=`locale` and the
// sanitizers' settings, if any.
ToolRun RunTool(const std::string& tool, std::vector<std::string> arguments,
                const std::string& locale = "C.UTF-8");

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `content` as the file `name`; returns its path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

}  // namespace tools_test
