#pragma once
// Where the Wayland compositor's socket really lies.
#include <string>
#include <string_view>

namespace ui {

// The real path of the socket that `name` (WAYLAND_DISPLAY, "wayland-0" when empty) reaches: a
// name is looked for in `runtimeFolder` (XDG_RUNTIME_DIR), an absolute path is taken as it is;
// links on the way are resolved.
std::string WaylandSocketPath(std::string_view name, std::string_view runtimeFolder);

// The compositor that `name` reaches, the same for every spelling of it: "wayland " and its
// socket's real path, XDG_RUNTIME_DIR read from the environment.
std::string WaylandDisplayServer(std::string_view name);

}  // namespace ui
