#include "app/OpenScreen.h"

#include "platform/sdl/SdlPlatform.h"

namespace app {

ui::Loaded<std::unique_ptr<ui::ScreenPlatform>> OpenScreen() {
    ui::Loaded<std::unique_ptr<ui::SdlPlatform>> opened = ui::SdlPlatform::Open();
    if (!opened) return {.Error = opened.Error};
    return {std::move(*opened.Value)};
}

}  // namespace app
