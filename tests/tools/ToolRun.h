#pragma once
// Runs a built tool as a user would, and keeps what it printed and how it ended.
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

}  // namespace tools_test
