// opconsole-ini, run as a user runs it: what it prints and how it ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using test_support::TempFolder;
using namespace std::string_literals;

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Runs the built tool with `arguments` and the locale `locale`, its output caught in files.
ToolRun RunTool(const TempFolder& folder, std::vector<std::string> arguments,
                const char* locale = "C") {
    std::string tool = OPCONSOLE_BUILD_DIR "/opconsole-ini";
    std::string outPath = (folder.Path() / "out").string();
    std::string errPath = (folder.Path() / "err").string();
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), kNewFile, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), kNewFile, 0600);
    arguments.insert(arguments.begin(), tool);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string localeSetting = std::string("LC_ALL=") + locale;
    char* envp[] = {localeSetting.data(), nullptr};

    ToolRun run;
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), envp) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Contents(outPath);
    run.err = Contents(errPath);
    return run;
}

TEST(OpconsoleIniTool, PrintsTheValueAndOneNewline) {
    TempFolder folder;
    std::string file = folder.Write("default.ini", "[formtop]\r\npanel2 =  \" Power Grid \" \r\n");
    ToolRun run = RunTool(folder, {file, "FormTop", "Panel2", "Panel2"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, " Power Grid \n");
    EXPECT_EQ(run.err, "");
}

TEST(OpconsoleIniTool, FindsTheSectionAsWindowsDoesWhenItsNameHasSpacesAround) {
    TempFolder folder;
    std::string file = folder.Write("default.ini", "[FormTop]\nPanel4=Overview\n");
    EXPECT_EQ(RunTool(folder, {file, " FormTop ", "Panel4", "Panel4"}).out, "Overview\n");
    EXPECT_EQ(RunTool(folder, {file, "\tFormTop", "Panel4", "Panel4"}).out, "Panel4\n");
}

TEST(OpconsoleIniTool, PrintsTheDefaultForAMissingFile) {
    TempFolder folder;
    std::string missing = (folder.Path() / "none.ini").string();
    ToolRun run = RunTool(folder, {missing, "FormTop", "Panel4", "System  "});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "System\n");
}

TEST(OpconsoleIniTool, ConvertsUtf16ToTheLocaleOfTheEnvironment) {
    TempFolder folder;
    std::string file = folder.Write("page.ini", "\xFF\xFE[\0001\0]\0\n\0P\0=\0\xE9\0"s);
    EXPECT_EQ(RunTool(folder, {file, "1", "P", ""}, "C.UTF-8").out, "\xC3\xA9\n");
    EXPECT_EQ(RunTool(folder, {file, "1", "P", ""}, "C").out, "?\n");
}

// A file saved on Windows prints in UTF-8 on a UTF-8 terminal, as the console draws it; in any
// other locale the bytes come out as they are.
TEST(OpconsoleIniTool, PrintsAWindowsFileAsTheConsoleReadsIt) {
    TempFolder folder;
    std::string file = folder.Write("page.ini", "[1]\r\nP=Caf\xE9 \x80!\r\n");
    EXPECT_EQ(RunTool(folder, {file, "1", "P", ""}, "C.UTF-8").out, "Caf\xC3\xA9 \xE2\x82\xAC!\n");
    EXPECT_EQ(RunTool(folder, {file, "1", "P", ""}, "C").out, "Caf\xE9 \x80!\n");
}

TEST(OpconsoleIniTool, WrongNumberOfArgumentsIsAUsageError) {
    TempFolder folder;
    using Arguments = std::vector<std::string>;
    for (const Arguments& arguments : {Arguments{}, {"a", "b", "c"}, {"a", "b", "c", "d", "e"}}) {
        ToolRun run = RunTool(folder, arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("usage: opconsole-ini FILE SECTION KEY DEFAULT"));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
}

TEST(OpconsoleIniTool, HelpGoesToStdoutAndEndsWithZero) {
    TempFolder folder;
    ToolRun run = RunTool(folder, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("usage: opconsole-ini FILE SECTION KEY DEFAULT\n"));
    EXPECT_NE(run.out.find("Exit status:"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
