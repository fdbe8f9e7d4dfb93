// The configuration folder is found from the executable alone.
#include "config/ConfigFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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

TEST(ConfigFolder, ChosenFolderIsAbsoluteAndEndsWithASlash) {
    auto before = std::filesystem::current_path();
    std::filesystem::current_path("/tmp");
    config::SetConfigFolder("site/./ini");
    std::string relative = config::ConfigFolder();
    config::SetConfigFolder("/etc/opconsole/");
    std::string absolute = config::ConfigFolder();
    config::SetConfigFolder("");
    std::string dropped = config::ConfigFolder();
    std::filesystem::current_path(before);
    EXPECT_EQ(relative, "/tmp/site/ini/");
    EXPECT_EQ(absolute, "/etc/opconsole/");
    EXPECT_EQ(dropped, BuildFolder() + "ini/");
}

}  // namespace
