#pragma once
// What the POSIX system brings to a screen platform's event loop beside the display: signals as
// requests, the watch over the configuration folder, and the control socket in the user's
// runtime folder. The loop waits on their descriptors together with the display's, and looks
// for news only behind the descriptors that the wait found readable: an idle console's wake-ups
// for its clock read no empty pipe and accept no absent client.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Loaded.h"
#include "platform/posix/ControlServer.h"
#include "platform/posix/FolderWatch.h"
#include "platform/posix/SignalEvents.h"
#include "toolkit/Platform.h"

namespace ui {

class LoopServices {
public:
    // Waits until one of `fds` or of the services' own descriptors can be read, or `timeout` has
    // passed (forever when absent); which of `fds` may be read now, in their order.
    std::vector<bool> Wait(std::vector<int> fds, std::optional<Duration> timeout);

    // What the signals asked for since the last call (a close request before a reload). A
    // reload also watches the folder anew, whatever happened to it meanwhile.
    std::optional<Event::Type> TakeAsked();

    // Calls `post` from another thread once per burst of changes to an INI file in `folder`,
    // and not again until FolderNewsTaken(). The folder watched, or why it cannot be.
    Loaded<std::string> WatchFolder(const std::string& folder, FolderWatch::Post post);
    void FolderNewsTaken();
    void WatchFolderAnew();

    // Listens for opconsole-ctl at `socketName` in XDG_RUNTIME_DIR, the user's own folder that
    // nobody else may enter; replaces a socket file left behind there when `replace`.
    Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                               bool replace);
    // Whether a request has arrived whole since the last call; AnswerRequests answers each.
    bool RequestArrived();
    void AnswerRequests(const std::function<std::string(std::string_view)>& answer);

private:
    SignalEvents signals_;
    // Whether the signals' pipe and the control socket may hold news: readable at the last wait,
    // or not yet waited on (or waited on elsewhere, by SDL).
    bool signalsReadable_ = true;
    bool controlReadable_ = true;
    std::unique_ptr<FolderWatch> folderWatch_;
    std::unique_ptr<ControlServer> control_;  // where opconsole-ctl is heard, when it is
};

}  // namespace ui
