// opconsole-ini in the locale of its environment, which only Linux lets a caller choose.
#include <gtest/gtest.h>

#include <string>

#include "tests/config/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using config_test::RunTool;
using test_support::TempFolder;
using namespace std::string_literals;

TEST(OpconsoleIniTool, ConvertsUtf16ToTheLocaleOfTheEnvironment) {
    TempFolder folder;
    std::string file = folder.Write("page.ini", "\xFF\xFE[\0001\0]\0\n\0P\0=\0\xE9\0"s);
    EXPECT_EQ(RunTool(folder.Path(), {file, "1", "P", ""}, "C.UTF-8").out, "\xC3\xA9\n");
    EXPECT_EQ(RunTool(folder.Path(), {file, "1", "P", ""}, "C").out, "?\n");
}

// A file saved on Windows prints in UTF-8 on a UTF-8 terminal, as the console draws it; in any
// other locale the bytes come out as they are.
TEST(OpconsoleIniTool, PrintsAWindowsFileAsTheConsoleReadsIt) {
    TempFolder folder;
    std::string file = folder.Write("page.ini", "[1]\r\nP=Caf\xE9 \x80!\r\n");
    EXPECT_EQ(RunTool(folder.Path(), {file, "1", "P", ""}, "C.UTF-8").out,
              "Caf\xC3\xA9 \xE2\x82\xAC!\n");
    EXPECT_EQ(RunTool(folder.Path(), {file, "1", "P", ""}, "C").out, "Caf\xE9 \x80!\n");
}

}  // namespace
