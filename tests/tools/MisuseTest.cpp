// A mistake on the command line reads the same in the console and in the tools: one line after
// the program's name, then the program's usage, and exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/ToolRun.h"

namespace {

using tools_test::Lines;
using tools_test::RunTool;
using tools_test::ToolRun;

struct Mistake {
    std::vector<std::string> arguments;
    std::string says;
};

// Mistakes that each of the programs can make the same way: all know --config-dir and --help.
const Mistake kMistakes[] = {
    {{"--bogus"}, "unrecognized option '--bogus'"},
    {{"--bogus=1"}, "unrecognized option '--bogus'"},
    {{"-x"}, "invalid option -- 'x'"},
    {{"stray"}, "unexpected argument 'stray'"},
    {{"-"}, "unexpected argument '-'"},
    {{"--", "--help"}, "unexpected argument '--help'"},
    {{"--config-dir"}, "option '--config-dir' requires an argument"},
    {{"--config"}, "option '--config-dir' requires an argument"},
    {{"--help=yes"}, "option '--help' doesn't allow an argument"},
    {{"--config-dir="}, "the configuration folder must not be empty"},
};

TEST(Misuse, EveryProgramSaysTheSameWordsForTheSameMistake) {
    for (const char* program : {"opconsole", "opconsole-check", "opconsole-preview"}) {
        for (const Mistake& mistake : kMistakes) {
            SCOPED_TRACE(std::string(program) + " " + testing::PrintToString(mistake.arguments));
            const ToolRun run = RunTool(program, mistake.arguments);
            EXPECT_EQ(run.ExitCode, 2);
            EXPECT_EQ(run.Out, "");
            const std::vector<std::string> lines = Lines(run.Err);
            ASSERT_GE(lines.size(), 2u) << run.Err;
            EXPECT_EQ(lines[0], std::string(program) + ": " + mistake.says);
            EXPECT_NE(lines[1].find(std::string("sage: ") + program), std::string::npos)
                << "the usage follows: " << lines[1];
        }
    }
}

// A value the tools cannot use is told in the console's manner: what was given, quoted, and
// what would do.
TEST(Misuse, AToolValueIsToldQuotedWithWhatWouldDo) {
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {"opconsole-check", {"--size", "1920"}, "invalid size '1920' (WIDTHxHEIGHT, as 1920x1080)"},
        {"opconsole-preview",
         {"--time", "now", "-o", "x.png"},
         "invalid time 'now' (\"YYYY-MM-DD HH:MM:SS\")"},
        {"opconsole-preview", {"-o"}, "option '-o' requires an argument"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.program, c.arguments);
        EXPECT_EQ(run.ExitCode, 2);
        const std::vector<std::string> lines = Lines(run.Err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], std::string(c.program) + ": " + c.says);
    }
}

}  // namespace
