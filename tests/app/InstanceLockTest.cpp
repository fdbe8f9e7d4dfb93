// One console per display server, configuration folder and monitor, wherever it was started.
#include "app/InstanceLock.h"

#include "tests/app/LockFixture.h"

namespace {

using app::InstanceLock;
using test_support::Lock;

TEST_F(Lock, ASecondConsoleOfTheSameServerFolderAndMonitorIsRefused) {
    // This result must stay alive while the second Take runs, because the lock ends with its
    // holder. An empty Unheld means the lock is really held.
    const ui::Loaded<InstanceLock> first = InstanceLock::Take(Keys("ini"));
    ASSERT_TRUE(first) << first.Error;
    EXPECT_EQ(first.Value->Unheld(), "");
    const ui::Loaded<InstanceLock> second = InstanceLock::Take(Keys("ini"));
    EXPECT_FALSE(second);
    EXPECT_EQ(second.Error,
              "a console already runs on display :0 with the configuration in " + real);
}

TEST_F(Lock, TwoMonitorsOfOneFolderBothRun) {
    const ui::Loaded<InstanceLock> first = InstanceLock::Take(Keys("ini", 0));
    const ui::Loaded<InstanceLock> second = InstanceLock::Take(Keys("ini", 1));
    ASSERT_TRUE(first) << first.Error;
    ASSERT_TRUE(second) << second.Error;
    EXPECT_EQ(second.Value->Unheld(), "");
    // Refusing monitor 1 again shows that the second console holds a lock of its own and was not
    // merely let through.
    EXPECT_FALSE(InstanceLock::Take(Keys("ini", 1)));
}

TEST_F(Lock, TheLockEndsWithItsHolder) {
    { ASSERT_TRUE(InstanceLock::Take(Keys("ini"))); }
    // The holder made inside the braces is gone by now. If its lock had outlived it, this Take
    // would be refused.
    const ui::Loaded<InstanceLock> again = InstanceLock::Take(Keys("ini"));
    ASSERT_TRUE(again) << again.Error;
    EXPECT_EQ(again.Value->Unheld(), "");
}

}  // namespace
