// The lock on Linux: a name in the abstract socket namespace, which no file stands in the way of.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/LockFixture.h"

namespace {

using app::InstanceLock;
using app::LockKeys;
using test_support::Lock;
namespace fs = std::filesystem;

TEST_F(Lock, TheSameFolderThroughALinkIsTheSameFolder) {
    fs::create_directory_symlink("ini", temp.Path() / "current");
    const ui::Loaded<InstanceLock> first = InstanceLock::Take(Keys("ini"));
    ASSERT_TRUE(first) << first.Error;
    const ui::Loaded<InstanceLock> second = InstanceLock::Take(Keys("current/"));
    EXPECT_FALSE(second);
    EXPECT_EQ(second.Error,
              "a console already runs on display :0 with the configuration in " + real);
}

// The former lock was a file in XDG_RUNTIME_DIR or /tmp, named after the display and the folder:
// one made and locked there by someone else stops nothing now.
TEST_F(Lock, ALockFileMadeAtTheFormerPlaceStopsNothing) {
    const std::string key = ":0\n" + real;
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char name[64];
    std::snprintf(name, sizeof name, "/opconsole-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(hash));
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    for (const char* folder : {runtime ? runtime : "/tmp", "/tmp"}) {
        const std::string path = std::string(folder) + name;
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << path;
        ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << path;
        const ui::Loaded<InstanceLock> lock = InstanceLock::Take(Keys("ini"));
        EXPECT_TRUE(lock) << lock.Error;
        if (lock) {
            EXPECT_EQ(lock.Value->Unheld(), "");
        }
        close(fd);
        unlink(path.c_str());
    }
}

// Another user may compute the lock's name and take it first: the console runs and says so.
TEST_F(Lock, ALockTakenByAnotherUserStopsNothingAndIsSaid) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    // The other user finds the same folder.
    fs::permissions(temp.Path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const LockKeys keys = Keys("ini");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const ui::Loaded<InstanceLock> taken = InstanceLock::Take(keys);
        const char byte = taken && taken.Value->Unheld().empty() ? 'y' : 'n';
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    const ui::Loaded<InstanceLock> lock = InstanceLock::Take(keys);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(lock) << lock.Error;
    EXPECT_NE(lock.Value->Unheld().find("running without the single-instance lock"),
              std::string::npos)
        << lock.Value->Unheld();
    EXPECT_NE(lock.Value->Unheld().find("held by user 65534"), std::string::npos)
        << lock.Value->Unheld();
}

}  // namespace
