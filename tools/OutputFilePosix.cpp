/*
 * Creates, renames and removes output files through POSIX and C library calls, reporting failures
 * as the system's error text.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/OutputFile.h"

namespace tools {

std::FILE* CreateOutputFile(const std::string& path, std::string& error) {
    // A link left at the name must not send the file elsewhere.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        // The reason is taken before close, which may change errno. Without a stream to own it,
        // the descriptor must be closed here.
        error = std::strerror(errno);
        close(fd);
    }
    return file;
}

std::string ReplaceWith(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::string() : std::strerror(errno);
}

void RemoveOutputFile(const std::string& path) { std::remove(path.c_str()); }

}  // namespace tools
