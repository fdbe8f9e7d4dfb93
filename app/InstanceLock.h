#pragma once
// One console per display and configuration folder: a watchdog that starts the console twice
// must not stack two full-screen consoles. The lock is an flock on a file of the user's runtime
// folder, held by the process: the kernel lets it go when the process ends, however it ends,
// so no lock outlives a crash.
#include <string>

#include "base/Loaded.h"

namespace app {

class InstanceLock {
public:
    // Locks the display `display` with the configuration in `configFolder` for this process, or
    // says that another process holds that lock. A lock file that cannot be made (a read-only or
    // foreign folder) locks nothing and stops nothing.
    static ui::Loaded<InstanceLock> Take(const std::string& display,
                                         const std::string& configFolder);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
