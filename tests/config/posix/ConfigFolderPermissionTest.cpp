// A configuration folder whose permissions are taken, which only Linux can do to its owner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/ConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace {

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
