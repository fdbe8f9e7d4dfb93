#pragma once
// Watches a folder with ReadDirectoryChangesW and announces changes to its INI files once per
// burst, as the watch over inotify does on Linux: an editor's save, a copy of several files or an
// unpacked archive become one reload, and a file rewritten many times a second is announced at
// least every kLongestWait. A thread of its own waits on the system's notifications, so nothing
// polls while the folder is there; it only hands the news to the event loop.
//
// The folder's parent is watched too: a folder renamed into place, or deleted and made anew, is
// watched under its name from then on, and its change is announced.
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
    // change.
    static constexpr std::chrono::milliseconds kLongestWait{250};
    // While the folder is not there (deleted, to be made again) its path is looked at this often.
    static constexpr std::chrono::milliseconds kMissingLook{200};

    // Starts watching `folder` (in UTF-8), or says why it cannot be watched. `post`
    // is called once per burst, and not again until the loop has called Taken().
    static Loaded<std::unique_ptr<FolderWatch>> Start(const std::string& folder, Post post);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The loop took the announcement: the next burst posts a new one.
    void Taken() { announced_ = false; }

private:
    struct Watched;
    FolderWatch(std::wstring folder, std::unique_ptr<Watched> folderWatch, Post post);
    void WaitForChanges();
    // Watches the folder now under the path, and its parent; whether anything was found.
    bool WatchCurrentFolder();
    std::optional<Clock::time_point> WakeUpAt() const;
    void Announce();

    std::wstring folder_;
    std::wstring folderName_;  // its last part, as its parent names it
    std::wstring parent_;
    std::unique_ptr<Watched> folderWatch_;  // empty while the folder is not there
    std::unique_ptr<Watched> parentWatch_;
    void* stop_;  // an event that ends the thread
    Post post_;
    std::optional<Clock::time_point> burstStart_;
    Clock::time_point lastChange_;
    std::atomic<bool> announced_ = false;  // an announcement waits for the loop
    std::thread thread_;
};

}  // namespace ui
