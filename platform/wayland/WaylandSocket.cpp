#include "platform/wayland/WaylandSocket.h"

#include <climits>
#include <cstdlib>

namespace ui {

std::string WaylandSocketPath(std::string_view name, std::string_view runtimeFolder) {
    if (name.empty()) name = "wayland-0";
    std::string path = name.starts_with('/') ? std::string(name)
                                             : std::string(runtimeFolder) + "/" + std::string(name);
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : path;
}

}  // namespace ui
