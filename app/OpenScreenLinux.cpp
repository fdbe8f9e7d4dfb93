#include "app/OpenScreen.h"

#include <cstdlib>

#include "platform/sdl/SdlPlatform.h"
#include "platform/wayland/WaylandPlatform.h"

namespace app {
namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

// Natively on Wayland (WAYLAND_DISPLAY alone) the console speaks the compositor's protocol
// itself. Where DISPLAY is set as well, SDL takes X11 first, through XWayland; SDL_VIDEODRIVER
// leaves the choice to SDL altogether.
ui::Loaded<std::unique_ptr<ui::ScreenPlatform>> OpenScreen() {
    if (Named("WAYLAND_DISPLAY") && !Named("DISPLAY") && !Named("SDL_VIDEODRIVER")) {
        ui::Loaded<std::unique_ptr<ui::WaylandPlatform>> opened = ui::WaylandPlatform::Open();
        if (!opened) return {.Error = opened.Error};
        return {std::move(*opened.Value)};
    }
    ui::Loaded<std::unique_ptr<ui::SdlPlatform>> opened = ui::SdlPlatform::Open();
    if (!opened) return {.Error = opened.Error};
    return {std::move(*opened.Value)};
}

}  // namespace app
