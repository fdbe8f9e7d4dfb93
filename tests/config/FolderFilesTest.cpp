// The files the screens open in the configuration folder: a folder that goes away is said once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "config/ConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using test_support::TempFolder;
namespace fs = std::filesystem;

// Messages name the folder with the system's own separator at its end. On Windows that is a wide
// character, hence the cast.
const std::string kSeparator(1, static_cast<char>(fs::path::preferred_separator));

// A folder chosen for one test, given back at its end.
class InChosenFolder : public testing::Test {
protected:
    // The chosen folder outlives the test object, so it is cleared here, where GoogleTest comes
    // even after a failed assertion; a later test would otherwise still read from this folder.
    void TearDown() override { config::SetConfigFolder(""); }

    int LinesOn(const std::string& said) {
        return static_cast<int>(std::count(said.begin(), said.end(), '\n'));
    }

    TempFolder temp;
};

TEST_F(InChosenFolder, AFolderThatGoesAwayIsSaidOnceAndOnceWhenItIsBack) {
    temp.Write("wall/default.ini", "[FormTop]\nPanel4=Here\n");
    config::SetConfigFolder((temp.Path() / "wall").string());
    // Three reads make one batch: a message given per read would show as three lines, one given
    // per change of state as a single line. The batches run in order, since each relies on the
    // state the one before left.
    auto clicks = [] {
        testing::internal::CaptureStderr();
        for (int click = 0; click < 3; ++click)
            config::InConfigFolder("default.ini").ReadString("FormTop", "Panel4", "");
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(clicks(), "");
    fs::rename(temp.Path() / "wall", temp.Path() / "gone");
    const std::string gone = clicks();
    EXPECT_EQ(LinesOn(gone), 1) << gone;
    EXPECT_NE(gone.find("wall" + kSeparator + " cannot be read: No such file or directory"),
              std::string::npos)
        << gone;
    fs::rename(temp.Path() / "gone", temp.Path() / "wall");
    const std::string back = clicks();
    EXPECT_EQ(LinesOn(back), 1) << back;
    EXPECT_NE(back.find("wall" + kSeparator + " can be read again"), std::string::npos) << back;
    EXPECT_EQ(clicks(), "");
}

}  // namespace
