// opconsole-ini, run as a user runs it: what it prints and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charset/Charset.h"
#include "config/IniFile.h"
#include "tests/config/ReadCases.h"
#include "tests/config/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using config_test::ToolRun;
using test_support::TempFolder;
using namespace std::string_literals;

ToolRun RunTool(const TempFolder& folder, const std::vector<std::string>& arguments) {
    return config_test::RunTool(folder.Path(), arguments);
}

bool IsUtf16File(const std::string& path) {
    char mark[2] = {};
    std::ifstream(path, std::ios::binary).read(mark, 2);
    return mark[0] == '\xFF' && mark[1] == '\xFE';
}

// The tool answers every case of the reader's table with the reader's value and one "\n", byte
// for byte, on Linux and on Windows alike. Only a UTF-16 file's answer depends on the character
// set; where the tool's cannot be chosen (Windows, whose code page is the process's), it must be
// what the reader gives in the same code page.
TEST(OpconsoleIniTool, AnswersEveryCaseOfTheReadersTable) {
    TempFolder folder;
    for (const config_test::ReadCase& c : config_test::ReadCases()) {
        const std::string path = config_test::Prepare(c, folder);
        const char* locale = c.charset == test_support::Charset::Utf8 ? "C.UTF-8" : "C";
        const ToolRun run =
            config_test::RunTool(folder.Path(), {path, c.section, c.key, c.defaultValue}, locale);
        std::string expected = c.expected;
        if (!config_test::ToolChoosesCharset() && IsUtf16File(path))
            expected = ui::InLocaleCharset(
                config::TIniFile(path).ReadString(c.section, c.key, c.defaultValue));
        EXPECT_EQ(run.out, expected + "\n") << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
    }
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
