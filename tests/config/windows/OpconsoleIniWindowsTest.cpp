// opconsole-ini.exe names its file by the command line's own characters, so that a file in a
// folder named in any script is read.
#include <gtest/gtest.h>

#include <string>

#include "tests/config/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(OpconsoleIniWindows, ReadsAFileNamedInAnyScript) {
    test_support::TempFolder folder;
    const std::string file =
        folder.Write("Caf\xC3\xA9 \xCE\xA9 \xE8\xA1\xA8/Power Grid.ini", "[1]\r\nPanel1=MAIN\r\n");
    const config_test::ToolRun run =
        config_test::RunTool(folder.Path(), {file, "1", "Panel1", "none"});
    EXPECT_EQ(run.out, "MAIN\n");
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
