// The lock on Linux: a name in the abstract socket namespace, bound by the process.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

#include "app/InstanceLock.h"
#include "app/LockName.h"

namespace app {
namespace {

// The abstract socket address of the keys: a leading zero byte, then the name.
struct LockAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

LockAddress AddressOf(const LockKeys& keys) {
    const std::string name = LockName(keys);
    LockAddress lock;
    lock.Address.sun_family = AF_UNIX;
    std::memcpy(lock.Address.sun_path + 1, name.data(), name.size());
    lock.Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return lock;
}

// The user whose process holds the name, asked of the holder's socket itself.
std::optional<uid_t> HolderOf(const LockAddress& lock) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) return std::nullopt;
    std::optional<uid_t> holder;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&lock.Address), lock.Length) == 0 &&
        getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
        holder = credentials.uid;
    close(probe);
    return holder;
}

}  // namespace

ui::Loaded<InstanceLock> InstanceLock::Take(const LockKeys& keys) {
    const LockAddress lock = AddressOf(keys);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {InstanceLock(kNone, WithoutLock(std::strerror(errno)))};
    if (bind(fd, reinterpret_cast<const sockaddr*>(&lock.Address), lock.Length) == 0 &&
        listen(fd, SOMAXCONN) == 0)
        return {InstanceLock(fd, {})};
    const int reason = errno;
    close(fd);
    if (reason != EADDRINUSE) return {InstanceLock(kNone, WithoutLock(std::strerror(reason)))};
    // Only a console of the same user counts; a name held by anyone else stops nothing.
    const std::optional<uid_t> holder = HolderOf(lock);
    if (holder == getuid()) return {.Error = "a console already runs on " + LockedWhat(keys)};
    return {InstanceLock(kNone, WithoutLock("its name for " + LockedWhat(keys) +
                                            (holder ? " is held by user " + std::to_string(*holder)
                                                    : std::string(" is held by a process that "
                                                                  "does not answer"))))};
}

InstanceLock::~InstanceLock() {
    if (held_ != kNone) close(static_cast<int>(held_));
}

}  // namespace app
