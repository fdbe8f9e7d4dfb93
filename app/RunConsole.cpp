#include "app/RunConsole.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/Console.h"
#include "app/ConsoleControl.h"
#include "app/ControlRequest.h"
#include "app/InstanceLock.h"
#include "app/OpenScreen.h"
#include "app/ServiceNotifier.h"
#include "app/StartView.h"
#include "base/Loaded.h"
#include "base/Report.h"
#include "config/ConfigFolder.h"
#include "toolkit/Application.h"

namespace app {
namespace {

using ui::Report;
using ui::Warn;

// Asks the platform for what the options want of it; false, with the reason reported, when it
// cannot be had.
bool Prepare(ui::ScreenPlatform& platform, const Options& options) {
    platform.SetMonitor(options.Monitor);
    if (options.Scale)
        platform.SetPixelsPerInch(static_cast<int>(std::lround(96 * *options.Scale)));
    if (options.KeepAwake) platform.KeepAwake();
    if (options.HideCursorSeconds)
        platform.HideIdleCursor(ui::Duration(std::lround(*options.HideCursorSeconds * 1000)));
    if (options.NoDialogs) platform.ReportErrorsOnStderr();
    if (options.Watch) {
        const ui::Loaded<std::string> watched = platform.WatchFolder(config::ConfigFolder());
        if (!watched) {
            Report(watched.Error);
            return false;
        }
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

// The control socket, where opconsole-ctl asks the running console to show something else. A
// console that cannot have one runs without it and says why; a socket file that a console of
// these keys left behind is replaced only while the lock tells that none runs.
void ServeControl(ui::ScreenPlatform& platform, const LockKeys& keys, bool locked) {
    const ui::Loaded<bool> served =
        platform.ServeRequests(ControlSocketName(keys), kLongestRequest, locked);
    if (!served) Warn("running without control: " + served.Error);
}

void ShowAtStart(ui::TApplication& application, const Options& options) {
    application.ShowMainForm();
    if (!options.ShowFrame) return;
    application.Guarded(ShowFrame);
    if (options.Page.empty()) return;
    application.Guarded([&] {
        if (!ChoosePage(options.Page))
            Warn("no menu entry reads \"" + options.Page + "\"; showing the start page");
    });
}

}  // namespace

int RunConsole(const Options& options) {
    if (!options.ConfigDir.empty()) {
        const ui::Loaded<std::string> folder = config::UseConfigFolder(options.ConfigDir);
        if (!folder) {
            Report("configuration folder " + folder.Error);
            return 2;
        }
    }
    ui::Loaded<std::unique_ptr<ui::ScreenPlatform>> opened = OpenScreen();
    if (!opened) {
        Report(opened.Error);
        return 1;
    }
    std::unique_ptr<ui::ScreenPlatform> platform = std::move(*opened.Value);
    // One console for a display and a configuration folder: a second one says so and ends; the
    // lock is held until the console ends.
    const LockKeys keys{platform->DisplayServer(), platform->DisplayName(), config::ConfigFolder(),
                        options.Monitor};
    const ui::Loaded<InstanceLock> lock = InstanceLock::Take(keys);
    if (!lock) {
        Report(lock.Error);
        return 1;
    }
    if (!lock.Value->Unheld().empty()) Warn(lock.Value->Unheld());
    if (!Prepare(*platform, options)) return 1;
    ServeControl(*platform, keys, lock.Value->Unheld().empty());
    // Errors inside handlers are shown (or written, with --no-dialogs) and the program goes on;
    // what escapes here happened while the screens were created or first shown, and ends it.
    try {
        ui::TApplication application(*platform);
        platform->SetTitle(application.Title());
        CreateBackground(application);
        if (options.Monitor != 0) CoverMonitor(options.Monitor);
        // The first frame shows the picture alone. The bars, and the text libraries and fonts
        // that their captions set up, are made once it is on the screen.
        application.ShowMainForm();
        application.Flush();
        CreateOverlays(application);
        if (options.ExitHoldSeconds) LockExit(*options.ExitHoldSeconds);
        ShowAtStart(application, options);
        application.OnRequest = [&] {
            platform->AnswerRequests([&](std::string_view request) {
                return AnswerRequest(application, request, [&] {
                    platform->WatchFolderAnew();
                    application.OnReload();
                });
            });
        };
        ServiceNotifier service(application);
        // A service manager hears that the console is ready once its first frame is presented.
        application.Flush();
        service.Ready();
        application.Run();
    } catch (const std::exception& failure) {
        Report(failure.what());
        return 1;
    }
    return 0;
}

}  // namespace app
