#pragma once
// Watches a folder with inotify and announces changes to its INI files once per burst: an
// editor's save, a copy of several files or an unpacked archive become one reload, and a file
// rewritten many times a second is announced at least every kLongestWait. A thread of its own
// waits on the kernel's notifications, so nothing polls while the folder is there; it only hands
// the news to the event loop, whose thread does all the rest.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/Loaded.h"

namespace ui {

class FolderWatch {
public:
    // Hands a burst's news to the event loop, from the watch's thread; false when it could not.
    using Post = std::function<bool()>;
    using Clock = std::chrono::steady_clock;

    // A burst ends after this much quiet; editors and copies finish well within.
    static constexpr std::chrono::milliseconds kQuiet{150};
    // However busy the writer, a burst is announced at the latest this long after its first
    // change, so that a page fed many times a second still follows.
    static constexpr std::chrono::milliseconds kLongestWait{250};
    // While the folder is not there (deleted, to be created again) its path is looked at this
    // often.
    static constexpr std::chrono::milliseconds kMissingLook{200};

    // Starts watching `folder`, or says why it cannot be watched. `post` is called once per
    // burst, and not again until the loop has called Taken().
    static Loaded<std::unique_ptr<FolderWatch>> Start(const std::string& folder, Post post);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The loop took the announcement: the next burst posts a new one.
    void Taken() { announced_ = false; }
    // Watches the folder now under the path anew (asked for by SIGHUP): whatever happened to it,
    // the next change is seen.
    void Rearm();

private:
    FolderWatch(int notifications, int wake, int folderWatch, Post post, std::string folder);
    void WaitForChanges();
    // Reads every notification that is waiting; whether one of them can change what is shown.
    bool TakeNotifications();
    // Watches the folder under the path and its parent; true when that is another folder than
    // before (or none any more).
    bool WatchCurrentFolder();
    std::optional<Clock::time_point> WakeUpAt() const;
    void Announce();

    int notifications_;  // the inotify descriptor
    int wake_;           // an eventfd that wakes the thread to end or to watch anew
    Post post_;
    std::string folder_;
    std::string folderName_;  // its last part, as its parent names it
    std::string parent_;
    int folderWatch_ = -1;  // -1 while the folder is not there
    int parentWatch_ = -1;
    bool folderChanged_ = false;  // the folder under the path has to be looked at anew
    std::optional<Clock::time_point> burstStart_;
    Clock::time_point lastChange_;
    std::atomic<bool> announced_ = false;  // an announcement waits for the loop
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> rearm_ = false;
    std::thread thread_;
};

}  // namespace ui
