// Watching the configuration folder: a change to an INI file there reaches the application as
// one reload per burst of changes, on the event loop's thread.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/sdl/SdlPlatform.h"
#include "tests/sdl/VirtualDisplay.h"
#include "toolkit/Application.h"

namespace ui {
namespace {

using namespace std::chrono_literals;

class FolderWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("opconsole-watch-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        Write("default.ini", "[FormTop]\nPanel4=Start\n");
        Loaded<std::unique_ptr<SdlPlatform>> opened = SdlPlatform::Open();
        ASSERT_TRUE(opened) << opened.Error;
        platform = std::move(*opened.Value);
        const Loaded<std::string> watched = platform->WatchFolder(folder.string());
        ASSERT_TRUE(watched) << watched.Error;
    }
    void TearDown() override {
        platform.reset();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
    }

    // The reloads among the events that come within `span`.
    int ReloadsWithin(Duration span) {
        int reloads = 0;
        const TimePoint end = platform->Now() + span;
        while (platform->Now() < end) {
            auto event =
                platform->WaitEvent(std::chrono::duration_cast<Duration>(end - platform->Now()));
            if (event && event->Kind == Event::Type::Reload) ++reloads;
        }
        return reloads;
    }

    // Waits up to 20 s for the first event; whether it is a reload.
    bool NextEventIsReload() {
        auto event = platform->WaitEvent(20s);
        return event && event->Kind == Event::Type::Reload;
    }

    VirtualDisplay display{320, 240};
    std::filesystem::path folder;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(FolderWatchTest, AnEditOfAnIniFileRaisesOneReload) {
    Write("default.ini", "[FormTop]\nPanel4=Changed\n");
    EXPECT_TRUE(NextEventIsReload());
    EXPECT_EQ(ReloadsWithin(1s), 0);
}

TEST_F(FolderWatchTest, ABurstOfChangesRaisesOneReload) {
    for (int n = 0; n < 20; ++n) Write("Page" + std::to_string(n) + ".ini", "[1]\nPanel1=x\n");
    // As an editor saves: a new file under another name, renamed over the old one.
    Write("default.ini.new", "[FormTop]\nPanel4=Renamed\n");
    std::filesystem::rename(folder / "default.ini.new", folder / "default.ini");
    std::filesystem::remove(folder / "Page3.ini");
    EXPECT_TRUE(NextEventIsReload());
    EXPECT_EQ(ReloadsWithin(1s), 0);
}

TEST_F(FolderWatchTest, OtherFilesChangeNothing) {
    Write(".default.ini.swp", "swap");
    Write("default.ini~", "backup");
    Write("notes.txt", "notes");
    EXPECT_EQ(ReloadsWithin(1s), 0);
    Write("Added.ini", "[1]\n");
    EXPECT_TRUE(NextEventIsReload());
}

TEST_F(FolderWatchTest, TheReloadReachesTheApplication) {
    TApplication application(*platform);
    int reloads = 0;
    application.OnReload = [&] { ++reloads; };
    Write("default.ini", "[FormTop]\nPanel4=Changed\n");
    const TimePoint end = platform->Now() + 20s;
    while (reloads == 0 && platform->Now() < end) {
        SDL_WaitEventTimeout(nullptr, 100);  // until something is queued, leaving it there
        application.ProcessMessages();
    }
    EXPECT_EQ(reloads, 1);
}

// A deployment puts a new folder in place by swapping the link that names it.
TEST_F(FolderWatchTest, AFolderSwappedInUnderItsNameIsWatchedInstead) {
    std::filesystem::create_directories(folder / "release1");
    std::filesystem::create_directories(folder / "release2");
    std::filesystem::create_directory_symlink("release1", folder / "wall");
    const Loaded<std::string> watched = platform->WatchFolder((folder / "wall").string() + "/");
    ASSERT_TRUE(watched) << watched.Error;
    EXPECT_EQ(ReloadsWithin(500ms), 0);

    std::filesystem::create_directory_symlink("release2", folder / "wall.new");
    std::filesystem::rename(folder / "wall.new", folder / "wall");
    EXPECT_TRUE(NextEventIsReload());

    Write("release2/default.ini", "[FormTop]\nPanel4=Second release\n");
    EXPECT_TRUE(NextEventIsReload());
}

TEST_F(FolderWatchTest, AFolderThatIsNotThereCannotBeWatched) {
    const Loaded<std::string> watched = platform->WatchFolder((folder / "missing").string());
    EXPECT_FALSE(watched);
    EXPECT_EQ(watched.Error,
              "cannot watch " + (folder / "missing").string() + ": No such file or directory");
}

}  // namespace
}  // namespace ui
