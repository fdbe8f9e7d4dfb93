#include "app/RunConsole.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/Console.h"
#include "app/InstanceLock.h"
#include "app/StartView.h"
#include "config/ConfigFolder.h"
#include "ui/Application.h"
#include "ui/sdl/SdlPlatform.h"

namespace app {
namespace {

void Report(const std::string& message) {
    std::fprintf(stderr, "opconsole: %s\n", message.c_str());
}

// Asks the platform for what the options want of it; false, with the reason reported, when it
// cannot be had.
bool Prepare(ui::SdlPlatform& platform, const Options& options) {
    if (options.Scale)
        platform.SetPixelsPerInch(static_cast<int>(std::lround(96 * *options.Scale)));
    if (options.KeepAwake) platform.KeepAwake();
    if (options.HideCursorSeconds)
        platform.HideIdleCursor(ui::Duration(std::lround(*options.HideCursorSeconds * 1000)));
    if (options.NoDialogs) platform.ReportErrorsOnStderr();
    std::string error;
    if (options.Watch && !platform.WatchFolder(config::ConfigFolder(), error)) {
        Report(error);
        return false;
    }
    const int monitors = static_cast<int>(platform.Monitors().size());
    if (options.Monitor != 0 && options.Monitor >= monitors) {
        Report("there is no monitor " + std::to_string(options.Monitor) + ": the display has " +
               std::to_string(monitors) + (monitors == 1 ? " monitor" : " monitors") +
               ", counted from 0");
        return false;
    }
    return true;
}

void ShowAtStart(ui::TApplication& application, const Options& options) {
    application.ShowMainForm();
    if (!options.ShowFrame) return;
    application.Guarded(ShowFrame);
    if (options.Page.empty()) return;
    application.Guarded([&] {
        if (!ChoosePage(options.Page))
            Report("no menu entry reads \"" + options.Page + "\"; showing the start page");
    });
}

}  // namespace

int RunConsole(const Options& options) {
    std::string error;
    if (!options.ConfigDir.empty() && !config::UseConfigFolder(options.ConfigDir, error)) {
        Report("configuration folder " + error);
        return 2;
    }
    std::unique_ptr<ui::SdlPlatform> platform = ui::SdlPlatform::Open(error);
    if (!platform) {
        Report(error);
        return 1;
    }
    // One console for a display and a configuration folder: a second one says so and ends.
    std::optional<InstanceLock> lock =
        InstanceLock::Take(platform->DisplayName(), config::ConfigFolder(), error);
    if (!lock) {
        Report(error);
        return 1;
    }
    if (!Prepare(*platform, options)) return 1;
    // Errors inside handlers are shown (or written, with --no-dialogs) and the program goes on;
    // what escapes here happened while the screens were created or first shown, and ends it.
    try {
        ui::TApplication application(*platform);
        platform->SetTitle(application.Title());
        CreateScreens(application);
        if (options.Monitor != 0) CoverMonitor(options.Monitor);
        ShowAtStart(application, options);
        application.Run();
    } catch (const std::exception& failure) {
        Report(failure.what());
        return 1;
    }
    return 0;
}

}  // namespace app
