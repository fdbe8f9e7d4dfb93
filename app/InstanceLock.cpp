#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

// FNV-1a: the same name for the same display and folder, whichever build computes it.
std::uint64_t NameHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// The user's runtime folder, private to the user; else the shared temporary folder, where the
// user's id in the name keeps users apart.
std::string LockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/' && access(runtime, W_OK) == 0) return runtime;
    return "/tmp";
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : path;
}

}  // namespace

ui::Loaded<InstanceLock> InstanceLock::Take(const std::string& display,
                                            const std::string& configFolder) {
    const std::string folder = RealPath(configFolder);
    char name[64];
    std::snprintf(name, sizeof name, "/opconsole-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(NameHash(display + '\n' + folder)));
    // Never through a link another user may have planted in the shared folder.
    const int fd = open((LockFolder() + name).c_str(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) return {InstanceLock(-1)};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return {InstanceLock(fd)};
    const int reason = errno;
    close(fd);
    if (reason != EWOULDBLOCK) return {InstanceLock(-1)};
    return {.Error = "a console already runs on display " + display +
                     " with the configuration in " + folder};
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace app
