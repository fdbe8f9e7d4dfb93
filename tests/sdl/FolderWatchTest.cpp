// Watching the configuration folder: a change to an INI file there reaches the application as
// one reload per burst of changes, on the event loop's thread.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// A page fed by a data logger twenty times a second, beside a status file rewritten a hundred
// times a second: the screen follows the page the whole time, not only once the writers stop.
TEST_F(FolderWatchTest, APageWrittenTwentyTimesASecondBesideABusyWriterIsFollowedThroughout) {
    constexpr int kSeconds = 10;
    std::atomic<bool> writing = true;
    std::thread busy([&] {
        for (int n = 0; writing; ++n) {
            Write("status.txt", std::to_string(n));
            std::this_thread::sleep_for(10ms);
        }
    });
    std::thread logger([&] {
        for (int n = 0; writing; ++n) {
            Write("PowerGrid.ini", "[1]\nPanel6=" + std::to_string(n) + "\n");
            std::this_thread::sleep_for(50ms);
        }
    });
    std::vector<int> reloadsPerSecond;
    for (int second = 0; second < kSeconds; ++second) reloadsPerSecond.push_back(ReloadsWithin(1s));
    writing = false;
    busy.join();
    logger.join();
    for (int second = 0; second < kSeconds; ++second)
        EXPECT_GE(reloadsPerSecond[second], 1) << "no reload in second " << second;
}

// A release folder behind a link, deleted and copied anew in place: later edits still show.
TEST_F(FolderWatchTest, ALinkedFolderRebuiltInPlaceIsWatchedAgain) {
    std::filesystem::create_directories(folder / "releases/r0");
    std::filesystem::create_directory_symlink("releases/r0", folder / "cur");
    const Loaded<std::string> watched = platform->WatchFolder((folder / "cur").string() + "/");
    ASSERT_TRUE(watched) << watched.Error;

    std::filesystem::remove_all(folder / "releases/r0");
    EXPECT_TRUE(NextEventIsReload());  // the folder went away
    std::filesystem::create_directories(folder / "releases/r0");
    EXPECT_TRUE(NextEventIsReload());  // it is back
    Write("releases/r0/default.ini", "[FormTop]\nPanel4=Rebuilt\n");
    EXPECT_TRUE(NextEventIsReload());
}

// After a link swap the old release is left alone: an edit there shows nothing.
TEST_F(FolderWatchTest, AReplacedFolderIsNoLongerWatched) {
    std::filesystem::create_directories(folder / "release1");
    std::filesystem::create_directories(folder / "release2");
    std::filesystem::create_directory_symlink("release1", folder / "wall");
    ASSERT_TRUE(platform->WatchFolder((folder / "wall").string() + "/"));

    std::filesystem::create_directory_symlink("release2", folder / "wall.new");
    std::filesystem::rename(folder / "wall.new", folder / "wall");
    EXPECT_TRUE(NextEventIsReload());
    Write("release1/default.ini", "[FormTop]\nPanel4=Old release\n");
    EXPECT_EQ(ReloadsWithin(1s), 0);
    Write("release2/default.ini", "[FormTop]\nPanel4=New release\n");
    EXPECT_TRUE(NextEventIsReload());
}

// A link higher up the path swapped: neither the folder nor its parent sees it, SIGHUP does.
TEST_F(FolderWatchTest, SighupWatchesTheFolderUnderThePathAnew) {
    std::filesystem::create_directories(folder / "a/ini");
    std::filesystem::create_directories(folder / "b/ini");
    std::filesystem::create_directory_symlink("a", folder / "site");
    ASSERT_TRUE(platform->WatchFolder((folder / "site/ini").string() + "/"));

    std::filesystem::create_directory_symlink("b", folder / "site.new");
    std::filesystem::rename(folder / "site.new", folder / "site");
    EXPECT_EQ(ReloadsWithin(500ms), 0);
    kill(getpid(), SIGHUP);
    EXPECT_TRUE(NextEventIsReload());  // the signal's own
    ReloadsWithin(500ms);              // the news that the folder under the path is another one
    Write("b/ini/default.ini", "[FormTop]\nPanel4=Moved\n");
    EXPECT_TRUE(NextEventIsReload());
    Write("a/ini/default.ini", "[FormTop]\nPanel4=Left behind\n");
    EXPECT_EQ(ReloadsWithin(1s), 0);
}

TEST_F(FolderWatchTest, AFolderThatIsNotThereCannotBeWatched) {
    const Loaded<std::string> watched = platform->WatchFolder((folder / "missing").string());
    EXPECT_FALSE(watched);
    EXPECT_EQ(watched.Error,
              "cannot watch " + (folder / "missing").string() + ": No such file or directory");
}

}  // namespace
}  // namespace ui
