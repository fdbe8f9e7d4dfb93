/*
 * Runs opconsole-ini as a child process and sets up a FIFO and a file without permissions. RunTool
 * sends the child's output and errors to the files "out" and "err" in the given folder, waits for
 * its end, then reads both back into the result. UnreadableFile takes the permissions away for its
 * own lifetime and gives owner read and write back at its end.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/config/SystemFiles.h"

namespace config_test {

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace

std::string MakePipeOrDevice(const std::filesystem::path& path) {
    mkfifo(path.c_str(), 0600);
    return path.string();
}

UnreadableFile::UnreadableFile(const std::string& path) : path_(path) {
    // Root reads a file whatever its mode, so for root the mode is left alone and unreadable_ is
    // false.
    unreadable_ = geteuid() != 0 && chmod(path.c_str(), 0) == 0;
}

UnreadableFile::~UnreadableFile() { chmod(path_.c_str(), 0600); }

bool ToolChoosesCharset() { return true; }

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                const char* locale) {
    std::string tool = OPCONSOLE_BUILD_DIR "/opconsole-ini";
    std::string outPath = (folder / "out").string();
    std::string errPath = (folder / "err").string();
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), kNewFile, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), kNewFile, 0600);
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), tool);
    std::vector<char*> argv;
    // argv points into the strings of `words`, which must not change or go before the spawn.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string localeSetting = std::string("LC_ALL=") + locale;
    // This is the child's whole environment: LC_ALL alone, so the test's own locale settings
    // cannot reach it.
    char* envp[] = {localeSetting.data(), nullptr};

    ToolRun run;
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), envp) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code and gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Contents(outPath);
    run.err = Contents(errPath);
    return run;
}

}  // namespace config_test
