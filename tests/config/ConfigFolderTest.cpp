// The configuration folder is found from the executable alone.
#include "config/ConfigFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// The folder this test executable was built into.
std::string BuildFolder() { return std::filesystem::canonical(OPCONSOLE_TEST_DIR).string() + "/"; }

TEST(ConfigFolder, IsTheFolderIniBesideTheExecutable) {
    EXPECT_EQ(config::ExecutableFolder(), BuildFolder());
    EXPECT_EQ(config::ConfigFolder(), BuildFolder() + "ini/");
    EXPECT_TRUE(std::filesystem::path(config::ConfigFolder()).is_absolute());
}

TEST(ConfigFolder, IgnoresTheWorkingDirectory) {
    auto before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::string folder = config::ConfigFolder();
    std::filesystem::current_path(before);
    EXPECT_EQ(folder, BuildFolder() + "ini/");
}

TEST(ConfigFolder, TestsCanMoveTheExecutableFolder) {
    config::SetExecutableFolderForTests("/opt/console/");
    EXPECT_EQ(config::ConfigFolder(), "/opt/console/ini/");
    config::SetExecutableFolderForTests("");
    EXPECT_EQ(config::ConfigFolder(), BuildFolder() + "ini/");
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
            EXPECT_EQ(config::ConfigFolder(), root.string() + "/" + c.Chosen) << c.Given;
            EXPECT_EQ(*taken.Value, config::ConfigFolder()) << c.Given;
        } else {
            EXPECT_EQ(taken.Error, std::string(c.Given) + c.Error);
        }
        config::SetConfigFolder("");
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(config::ConfigFolder(), BuildFolder() + "ini/");
}

TEST(ConfigFolder, AChosenFolderStaysWhenTheWorkingDirectoryChanges) {
    const auto before = std::filesystem::current_path();
    const ui::Loaded<std::string> taken = config::UseConfigFolder(".");
    ASSERT_TRUE(taken) << taken.Error;
    std::filesystem::current_path("/");
    EXPECT_EQ(config::ConfigFolder(), before.string() + "/");
    std::filesystem::current_path(before);
    config::SetConfigFolder("");
}

TEST(ConfigFolder, AFolderThatCannotBeReadIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    test_support::TempFolder temp;
    const auto root = temp.Path() / "locked";
    std::filesystem::create_directories(root);
    std::filesystem::permissions(root, std::filesystem::perms::none);
    const ui::Loaded<std::string> taken = config::UseConfigFolder(root.string());
    EXPECT_FALSE(taken);
    EXPECT_EQ(taken.Error, root.string() + ": Permission denied");
    std::filesystem::permissions(root, std::filesystem::perms::owner_all);
}

}  // namespace
