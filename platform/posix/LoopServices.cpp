/*
 * Joins signals, folder watch and control socket to one event loop. Wait() records which of the
 * services' descriptors were readable, and TakeAsked() and RequestArrived() use those flags to
 * skip needless reads, so they belong after it. The folder watch adds no descriptor here; its news
 * comes through the callback given to WatchFolder().
 */
#include "platform/posix/LoopServices.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/posix/WaitReadable.h"

namespace ui {

std::vector<bool> LoopServices::Wait(std::vector<int> fds, std::optional<Duration> timeout) {
    const std::size_t others = fds.size();
    // The order matters: with two caller descriptors, the signal pipe is index 2 and the control
    // server's start at 3.
    fds.push_back(signals_.WakeFd());
    if (control_) control_->AddFds(fds);
    std::vector<bool> readable = WaitReadable(fds, timeout);
    signalsReadable_ = readable[others];
    controlReadable_ = std::find(readable.begin() + static_cast<std::ptrdiff_t>(others) + 1,
                                 readable.end(), true) != readable.end();
    readable.resize(others);
    return readable;
}

std::optional<Event::Type> LoopServices::TakeAsked() {
    const std::optional<Event::Type> asked = signals_.Take(signalsReadable_);
    if (asked == Event::Type::Reload) WatchFolderAnew();
    return asked;
}

Loaded<std::string> LoopServices::WatchFolder(const std::string& folder, FolderWatch::Post post) {
    Loaded<std::unique_ptr<FolderWatch>> watch = FolderWatch::Start(folder, std::move(post));
    if (!watch) return {.Error = watch.Error};
    // Only a successful start replaces an earlier watch; after a failure that one stays.
    folderWatch_ = std::move(*watch.Value);
    return {folder};
}

void LoopServices::FolderNewsTaken() {
    if (folderWatch_) folderWatch_->Taken();
}

void LoopServices::WatchFolderAnew() {
    if (folderWatch_) folderWatch_->Rearm();
}

Loaded<bool> LoopServices::ServeRequests(const std::string& socketName, std::size_t longestRequest,
                                         bool replace) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {.Error = "XDG_RUNTIME_DIR is not set"};
    Loaded<std::unique_ptr<ControlServer>> control = ControlServer::Listen(
        runtime, std::string(runtime) + "/" + socketName, longestRequest, replace);
    if (!control) return {.Error = control.Error};
    control_ = std::move(*control.Value);
    return {true};
}

// The flag keeps its value until the next Wait(), so a second call before then tries Receive()
// again.
bool LoopServices::RequestArrived() { return control_ && controlReadable_ && control_->Receive(); }

void LoopServices::AnswerRequests(const std::function<std::string(std::string_view)>& answer) {
    if (control_) control_->Answer(answer);
}

}  // namespace ui
