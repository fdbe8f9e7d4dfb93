/*
 * Fetches a window's native handles from SDL and hands them on only where the subsystem matches.
 */
#include "platform/sdl/NativeWindow.h"

#include <SDL_syswm.h>

#include <string_view>

namespace ui {
namespace {

std::optional<SDL_SysWMinfo> InfoOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
    return info;
}

}  // namespace

// Needs SDL's video started: the driver's name is null before, which string_view cannot take.
bool OnWayland() { return std::string_view(SDL_GetCurrentVideoDriver()) == "wayland"; }

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = InfoOf(window);
    // The handles share a union, so the subsystem decides which member may be read.
    if (!info || info->subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{.Display = info->info.x11.display, .Id = info->info.x11.window};
}

std::unique_ptr<WaylandPresenter> WaylandPresenterFor(SDL_Window* window) {
    const std::optional<SDL_SysWMinfo> info = InfoOf(window);
    if (!info || info->subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    return WaylandPresenter::For(info->info.wl.display, info->info.wl.surface);
}

}  // namespace ui
