// The configuration folder is found from the executable alone.
#include "config/ConfigFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Folders compare as paths: Windows writes "\\" where Linux writes "/", and takes either.
fs::path Path(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// The folder this test executable was built into, ending with a separator.
fs::path BuildFolder() { return fs::canonical(OPCONSOLE_TEST_DIR) / ""; }

TEST(ConfigFolder, IsTheFolderIniBesideTheExecutable) {
    EXPECT_EQ(Path(config::ExecutableFolder()), BuildFolder());
    EXPECT_EQ(Path(config::ConfigFolder()), BuildFolder() / "ini" / "");
    EXPECT_TRUE(Path(config::ConfigFolder()).is_absolute());
    // Written as the system writes paths, so that a file name can follow at once.
    EXPECT_EQ(config::ConfigFolder().back(), static_cast<char>(fs::path::preferred_separator));
}

TEST(ConfigFolder, IgnoresTheWorkingDirectory) {
    auto before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::string folder = config::ConfigFolder();
    std::filesystem::current_path(before);
    EXPECT_EQ(Path(folder), BuildFolder() / "ini" / "");
}

TEST(ConfigFolder, TestsCanMoveTheExecutableFolder) {
    config::SetExecutableFolderForTests("/opt/console/");
    EXPECT_EQ(Path(config::ConfigFolder()), fs::path("/opt/console/ini/"));
    config::SetExecutableFolderForTests("");
    EXPECT_EQ(Path(config::ConfigFolder()), BuildFolder() / "ini" / "");
}

struct ChosenFolderCase {
    const char* Given;   // relative to a fresh temporary folder, which is the working directory
    const char* Chosen;  // the same way; empty when the choice is refused
    const char* Error;   // what follows the given name in the reason
};

TEST(ConfigFolder, AChosenFolderIsKeptAbsoluteAndMustBeAReadableFolder) {
    const ChosenFolderCase cases[] = {
        {"wall", "wall/", ""},
        {"wall/", "wall/", ""},
        {"./wall//../wall", "wall/", ""},
        {"missing", "", ": No such file or directory"},
        {"file", "", ": Not a directory"},
        {"wall/default.ini", "", ": Not a directory"},
    };
    const auto before = std::filesystem::current_path();
    test_support::TempFolder temp;
    const auto root = std::filesystem::canonical(temp.Path());
    std::filesystem::create_directories(root / "wall");
    temp.Write("file", "");
    temp.Write("wall/default.ini", "");
    std::filesystem::current_path(root);
    for (const ChosenFolderCase& c : cases) {
        const ui::Loaded<std::string> taken = config::UseConfigFolder(c.Given);
        EXPECT_EQ(bool(taken), *c.Chosen != 0) << c.Given;
        if (taken) {
            EXPECT_EQ(Path(config::ConfigFolder()), root / c.Chosen) << c.Given;
            EXPECT_EQ(*taken.Value, config::ConfigFolder()) << c.Given;
        } else {
            EXPECT_EQ(taken.Error, std::string(c.Given) + c.Error);
        }
        config::SetConfigFolder("");
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(Path(config::ConfigFolder()), BuildFolder() / "ini" / "");
}

TEST(ConfigFolder, AChosenFolderStaysWhenTheWorkingDirectoryChanges) {
    const auto before = std::filesystem::current_path();
    const ui::Loaded<std::string> taken = config::UseConfigFolder(".");
    ASSERT_TRUE(taken) << taken.Error;
    std::filesystem::current_path("/");
    EXPECT_EQ(Path(config::ConfigFolder()), before / "");
    std::filesystem::current_path(before);
    config::SetConfigFolder("");
}

}  // namespace
