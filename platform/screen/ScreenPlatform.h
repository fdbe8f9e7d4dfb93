#pragma once
// A platform that shows the console on a real screen, with what a kiosk may ask of it beside
// the toolkit's own needs. Two carry it: SDL (X11, Windows) and, natively on Wayland, the
// compositor's own protocol, which needs no GL stack.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/Loaded.h"
#include "toolkit/Platform.h"

namespace ui {

class ScreenPlatform : public Platform {
public:
    // The display the console shows on, as the user named it ("DISPLAY" or "WAYLAND_DISPLAY"
    // on Linux, the window station and desktop on Windows).
    virtual std::string DisplayName() const = 0;
    // The display that name reaches, the same for every spelling of it.
    virtual std::string DisplayServer() const = 0;

    // The window's title, which task lists show.
    virtual void SetTitle(const std::string& title) = 0;
    // A resolution chosen by the user, which takes the place of the desktop's; set before the
    // windows are made.
    virtual void SetPixelsPerInch(int pixelsPerInch) = 0;
    // The monitor the console covers, counted from 0: where monitors ask for different
    // resolutions, the layout takes its one.
    virtual void SetMonitor(int index) = 0;

    // What a kiosk may ask for; none of it happens unless asked.
    // The screen saver and the display's power saving stay off while the console runs.
    virtual void KeepAwake() = 0;
    // The pointer disappears after `delay` without movement and comes back when it moves.
    virtual void HideIdleCursor(Duration delay) = 0;
    // A change to an INI file in `folder` raises a Reload event. The folder watched, or why it
    // cannot be.
    virtual Loaded<std::string> WatchFolder(const std::string& folder) = 0;
    // The watched folder is watched anew, whatever happened to it, as on a reload.
    virtual void WatchFolderAnew() = 0;
    // Errors go to stderr as one line each instead of into a message box that waits for a click.
    virtual void ReportErrorsOnStderr() = 0;
    // Requests of other programs of the same user (opconsole-ctl) raise a Request event, where
    // the system offers a way for them; AnswerRequests answers them. Whether it listens at
    // `socketName`, or why it cannot.
    virtual Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                                       bool replace) = 0;
    virtual void AnswerRequests(
        const std::function<std::string(std::string_view request)>& answer) = 0;
};

}  // namespace ui
