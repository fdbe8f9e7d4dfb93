/*
 * Starts a built program as a child process, waits for it to end and hands back its exit status
 * and output. Standard output and error go to two temporary files, so a child that prints a lot
 * cannot block on a full pipe while the parent waits. The files are read after the wait, when the
 * child has finished writing.
 */
#include "tests/tools/ToolRun.h"

#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tools_test {

namespace {

// A file that is missing or empty gives "".
std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace

ToolRun RunTool(const std::string& tool, std::vector<std::string> arguments,
                const std::string& locale) {
    test_support::TempFolder outputs;
    std::string program = std::string(OPCONSOLE_BUILD_DIR) + "/" + tool;
    std::string outPath = (outputs.Path() / "out").string();
    std::string errPath = (outputs.Path() / "err").string();
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), kNewFile, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), kNewFile, 0600);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // These pointers lead into the strings, so the vector must not change from here until the
    // spawn; the same holds for settings below.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The locale, and the sanitizers' settings of a sanitized build, which a tool must meet as
    // the test does.
    std::vector<std::string> settings{"LC_ALL=" + locale};
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            settings.push_back(std::string(name) + "=" + value);
    std::vector<char*> envp;
    for (auto& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);

    ToolRun run;
    pid_t pid;
    // If the program cannot be started, ExitCode keeps its -1, the value a child killed by a
    // signal also gets.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = Contents(outPath);
    run.Err = Contents(errPath);
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A closing line end adds no empty line, but blank lines inside count: "a\n\nb\n" gives "a",
    // "" and "b".
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace tools_test
