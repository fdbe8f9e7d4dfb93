// The files the screens open in a Linux configuration folder: links that lead out of it are
// refused, and names are the texts the user sees, in a locale's character set.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>

#include "config/ConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using test_support::TempFolder;
namespace fs = std::filesystem;
using namespace std::string_literals;

// A folder chosen for one test, given back at its end.
class InFolder : public testing::Test {
protected:
    void TearDown() override { config::SetConfigFolder(""); }

    int LinesOn(const std::string& said) {
        return static_cast<int>(std::count(said.begin(), said.end(), '\n'));
    }

    TempFolder temp;
};

struct LinkCase {
    const char* Name;
    const char* Target;    // of the link PowerGrid.ini, from the folder "wall"
    const char* Expected;  // what Panel6 reads
    int LinesSaid;         // over two reads
};

TEST_F(InFolder, ALinkLeadingOutOfTheFolderReadsAsMissingAndIsSaidOnce) {
    // clang-format off
    const LinkCase cases[] = {
        {"out of the folder",         "../elsewhere/secret.ini",   "missing", 1},
        {"out and back in",           "../wall/pages/grid.ini",    "in",      0},
        {"to a file of the folder",   "pages/grid.ini",            "in",      0},
        {"to an absolute path out",   "/etc/hostname",             "missing", 1},
    };
    // clang-format on
    temp.Write("elsewhere/secret.ini", "[1]\nPanel6=secret\n");
    temp.Write("wall/pages/grid.ini", "[1]\nPanel6=in\n");
    config::SetConfigFolder((temp.Path() / "wall").string());
    for (const LinkCase& c : cases) {
        fs::remove(temp.Path() / "wall/PowerGrid.ini");
        fs::create_symlink(c.Target, temp.Path() / "wall/PowerGrid.ini");
        testing::internal::CaptureStderr();
        const std::string first =
            config::InConfigFolder("PowerGrid.ini").ReadString("1", "Panel6", "missing");
        const std::string second =
            config::InConfigFolder("PowerGrid.ini").ReadString("1", "Panel6", "missing");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, c.Expected) << c.Name;
        EXPECT_EQ(second, c.Expected) << c.Name;
        EXPECT_EQ(LinesOn(said), c.LinesSaid) << c.Name << ": " << said;
        if (c.LinesSaid) {
            EXPECT_NE(said.find("leads out of the configuration folder"), std::string::npos)
                << said;
        }
    }
}

// A release swap: the folder is a link to the release of the day.
TEST_F(InFolder, TheFolderItselfMayBeALink) {
    temp.Write("releases/r1/default.ini", "[FormTop]\nPanel4=First\n");
    temp.Write("releases/r2/default.ini", "[FormTop]\nPanel4=Second\n");
    fs::create_directory_symlink("releases/r1", temp.Path() / "current");
    config::SetConfigFolder((temp.Path() / "current").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(config::InConfigFolder("default.ini").ReadString("FormTop", "Panel4", ""), "First");
    fs::create_directory_symlink("releases/r2", temp.Path() / "current.new");
    fs::rename(temp.Path() / "current.new", temp.Path() / "current");
    EXPECT_EQ(config::InConfigFolder("default.ini").ReadString("FormTop", "Panel4", ""), "Second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

struct NameCase {
    const char* Name;
    bool Utf8File;  // Café.ini is there
    bool RawFile;   // Caf\351.ini is there
    const char* Expected;
};

// "Caf\351" from a file saved on Windows shows as "Café" in a UTF-8 locale and opens Café.ini.
TEST_F(InFolder, AnEntryInTheWindowsCodePageOpensTheFileNamedAsItShows) {
    const NameCase cases[] = {
        {"only the name as shown", true, false, "utf-8"},
        {"only the raw bytes", false, true, "raw"},
        {"both", true, true, "utf-8"},
    };
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    config::SetConfigFolder(temp.Path().string());
    for (const NameCase& c : cases) {
        fs::remove(temp.Path() / "Caf\xC3\xA9.ini");
        fs::remove(temp.Path() / "Caf\xE9.ini");
        if (c.Utf8File) temp.Write("Caf\xC3\xA9.ini", "[1]\nPanel6=utf-8\n");
        if (c.RawFile) temp.Write("Caf\xE9.ini", "[1]\nPanel6=raw\n");
        EXPECT_EQ(config::InConfigFolder("Caf\xE9.ini").ReadString("1", "Panel6", "missing"),
                  c.Expected)
            << c.Name;
    }
    std::setlocale(LC_ALL, before.c_str());
}

// A page name leads to a file of the folder or to none: "/" would lead elsewhere, while "\\" is a
// character of a Linux file name like any other.
TEST_F(InFolder, APageNameWithASlashOpensNothingOneWithABackslashItsFile) {
    temp.Write("wall/Power\\Grid.ini", "[1]\nPanel6=backslash\n");
    temp.Write("wall/Power/Grid.ini", "[1]\nPanel6=slash\n");
    config::SetConfigFolder((temp.Path() / "wall").string());
    EXPECT_EQ(config::InConfigFolder("Power\\Grid.ini").ReadString("1", "Panel6", "none"),
              "backslash");
    EXPECT_EQ(config::InConfigFolder("Power/Grid.ini").ReadString("1", "Panel6", "none"), "none");
    EXPECT_EQ(config::InConfigFolder("Power/Grid.ini").FileName(), "");
    EXPECT_EQ(config::InConfigFolder("Power\0Grid.ini"s).FileName(), "");
}

}  // namespace
