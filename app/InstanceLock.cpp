#include "app/InstanceLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace app {
namespace {

// FNV-1a: the same name for the same keys, whichever build computes it.
std::uint64_t NameHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : path;
}

// The abstract socket address of the keys: a leading zero byte, then the name.
struct LockAddress {
    sockaddr_un Address{};
    socklen_t Length = 0;
};

LockAddress AddressOf(const LockKeys& keys) {
    const std::string name = "opconsole-lock-" + InstanceName(keys);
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

std::string What(const LockKeys& keys) {
    std::string what = "display " + keys.DisplayName;
    if (keys.Monitor != 0) what += " (monitor " + std::to_string(keys.Monitor) + ")";
    return what + " with the configuration in " + RealPath(keys.ConfigFolder);
}

}  // namespace

std::string InstanceName(const LockKeys& keys) {
    const std::string key = keys.DisplayServer + '\n' + RealPath(keys.ConfigFolder) + '\n' +
                            std::to_string(keys.Monitor);
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(NameHash(key)));
    return name;
}

std::string ControlSocketPath(const std::string& runtimeFolder, const LockKeys& keys) {
    return runtimeFolder + "/opconsole-" + InstanceName(keys) + ".sock";
}

ui::Loaded<InstanceLock> InstanceLock::Take(const LockKeys& keys) {
    const LockAddress lock = AddressOf(keys);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {InstanceLock(
            -1, std::string("running without the single-instance lock: ") + std::strerror(errno))};
    if (bind(fd, reinterpret_cast<const sockaddr*>(&lock.Address), lock.Length) == 0 &&
        listen(fd, SOMAXCONN) == 0)
        return {InstanceLock(fd, {})};
    const int reason = errno;
    close(fd);
    if (reason != EADDRINUSE)
        return {InstanceLock(
            -1, std::string("running without the single-instance lock: ") + std::strerror(reason))};
    // Only a console of the same user counts; a name held by anyone else stops nothing.
    const std::optional<uid_t> holder = HolderOf(lock);
    if (holder == getuid()) return {.Error = "a console already runs on " + What(keys)};
    return {
        InstanceLock(-1, "running without the single-instance lock: its name for " + What(keys) +
                             (holder ? " is held by user " + std::to_string(*holder)
                                     : std::string(" is held by a process that does not answer")))};
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), unheld_(std::move(other.unheld_)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace app
