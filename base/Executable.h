#pragma once
// Where the running executable lies, as the kernel reports it: the configuration is looked for
// beside it and error boxes carry its name, however the program was started.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "base/Loaded.h"

namespace ui {

inline Loaded<std::string> ExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {.Error = std::string("/proc/self/exe: ") + std::strerror(errno)};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return {std::move(path)};
        }
        path.resize(path.size() * 2);  // the path may have been cut: try a larger buffer
    }
}

}  // namespace ui
