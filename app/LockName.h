#pragma once
// What the lock of every system is made of: one name for the keys, and the words for them.
#include <string>

#include "app/InstanceLock.h"

namespace app {

// "opconsole-lock-" and a hash of the display server, the folder where it really lies and the
// monitor: the same name for the same keys, whichever build computes it.
std::string LockName(const LockKeys& keys);

// "display :0 (monitor 1) with the configuration in /srv/console/ini", for messages.
std::string LockedWhat(const LockKeys& keys);

// "running without the single-instance lock: " and why.
std::string WithoutLock(const std::string& why);

}  // namespace app
