// opconsole: a full-screen operator console. Takes no arguments; reads its texts from the folder
// "ini" beside the executable when the user clicks the picture.
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/Console.h"
#include "app/InstanceLock.h"
#include "config/ConfigFolder.h"
#include "ui/Application.h"
#include "ui/sdl/SdlPlatform.h"

int main() {
    // Texts and clock formats follow the user's locale.
    std::setlocale(LC_ALL, "");

    std::string error;
    std::unique_ptr<ui::SdlPlatform> platform = ui::SdlPlatform::Open(error);
    if (!platform) {
        std::fprintf(stderr, "opconsole: %s\n", error.c_str());
        return 1;
    }
    std::optional<app::InstanceLock> lock =
        app::InstanceLock::Take(platform->DisplayName(), config::ConfigFolder(), error);
    if (!lock) {
        std::fprintf(stderr, "opconsole: %s\n", error.c_str());
        return 1;
    }
    // Errors inside handlers are shown in a message box and the program goes on; what escapes
    // here happened while the screens were created or first shown, and ends the program.
    try {
        ui::TApplication application(*platform);
        platform->SetTitle(application.Title());
        app::CreateScreens(application);
        application.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "opconsole: %s\n", failure.what());
        return 1;
    }
    return 0;
}
