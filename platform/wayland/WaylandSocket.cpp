/*
 * Builds a path from the name and the runtime folder, then lets the file system resolve it; no
 * connection is made.
 */
#include "platform/wayland/WaylandSocket.h"

#include <climits>
#include <cstdlib>

namespace ui {

std::string WaylandSocketPath(std::string_view name, std::string_view runtimeFolder) {
    if (name.empty()) name = "wayland-0";
    std::string path = name.starts_with('/') ? std::string(name)
                                             : std::string(runtimeFolder) + "/" + std::string(name);
    char resolved[PATH_MAX];
    // realpath fails when nothing exists there; the path then stays as built.
    return realpath(path.c_str(), resolved) ? resolved : path;
}

std::string WaylandDisplayServer(std::string_view name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return "wayland " + WaylandSocketPath(name, runtime ? runtime : "");
}

}  // namespace ui
