#pragma once
// What a test of the configuration reader makes in the file system that each system makes in its
// own way, and how it runs a tool.
#include <filesystem>
#include <string>
#include <vector>

namespace config_test {

// At `path`, something that is no regular file and whose reading could block: a named pipe on
// Linux; on Windows the name of the null device, which Windows opens as that device in any
// folder. Answers the path to read.
std::string MakePipeOrDevice(const std::filesystem::path& path);

// While it lives, the file cannot be read by this process: its permissions taken on Linux (not
// when running as root, who reads everything), held open without sharing on Windows.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    bool Unreadable() const { return unreadable_; }

private:
    std::string path_;
    bool unreadable_ = false;
    void* handle_ = nullptr;
};

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built opconsole-ini with `arguments`, its output caught in files of `folder`. On Linux
// the tool gets the locale `locale` and nothing else in its environment; on Windows it runs in
// the process's own code page.
// Whether RunTool gives the tool the locale asked for: on Linux; not on Windows.
bool ToolChoosesCharset();

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                const char* locale = "C");

}  // namespace config_test
