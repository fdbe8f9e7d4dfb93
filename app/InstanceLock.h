#pragma once
// One console per display server, configuration folder and monitor: a watchdog that starts the
// console twice must not stack two full-screen consoles. The lock is a name that the process
// holds, which the system lets go when the process ends, however it ends, so no lock outlives a
// crash; it is the same name wherever the process was started, and no file of another user can
// stand in its way. On Linux the name is bound in the abstract socket namespace
// (InstanceLockLinux.cpp), on Windows it names a mutex in the session's own namespace
// (InstanceLockWindows.cpp).
#include <cstdint>
#include <string>

#include "base/Loaded.h"

namespace app {

struct LockKeys {
    std::string DisplayServer;  // the server reached, however its name is spelt
    std::string DisplayName;    // as the user named it, for messages
    std::string ConfigFolder;
    int Monitor = 0;
};

// The keys as one short name, the same in every program and build: 16 hexadecimal digits. The
// lock and the console's control socket are named by it, so that opconsole-ctl finds the console
// that the same options choose.
std::string InstanceName(const LockKeys& keys);
// Where the console of `keys` listens for requests: a socket of this name in the user's runtime
// folder (XDG_RUNTIME_DIR).
std::string ControlSocketName(const LockKeys& keys);
std::string ControlSocketPath(const std::string& runtimeFolder, const LockKeys& keys);

class InstanceLock {
public:
    // Locks the display server, configuration folder and monitor of `keys` for this process, or
    // says that another console of the same user holds that lock. Where no lock can be had (the
    // name is held by another user's process, the system refuses the socket), the console must
    // still run: the lock then holds nothing and Unheld() says why.
    static ui::Loaded<InstanceLock> Take(const LockKeys& keys);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

    // Why the console runs without the lock, in one line; empty when it holds it.
    const std::string& Unheld() const { return unheld_; }

private:
    InstanceLock(std::intptr_t held, std::string unheld)
        : held_(held), unheld_(std::move(unheld)) {}
    // The socket's descriptor on Linux, the mutex's handle on Windows; kNone when not held.
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t held_;
    std::string unheld_;
};

}  // namespace app
