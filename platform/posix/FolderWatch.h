#pragma once
// Watches a folder with inotify and announces changes to its INI files once per burst: an
// editor's save, a copy of several files or an unpacked archive become one reload. A thread of
// its own waits on the kernel's notifications, so nothing polls; it only hands the news to the
// event loop, whose thread does all the rest.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/Loaded.h"

namespace ui {

class FolderWatch {
public:
    // Hands a burst's news to the event loop, from the watch's thread; false when it could not.
    using Post = std::function<bool()>;

    // Starts watching `folder`, or says why it cannot be watched. `post` is called once per
    // burst, and not again until the loop has called Taken().
    static Loaded<std::unique_ptr<FolderWatch>> Start(const std::string& folder, Post post);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The loop took the announcement: the next burst posts a new one.
    void Taken() { announced_ = false; }

private:
    FolderWatch(int notifications, int stop, Post post, std::string folder);
    void WaitForChanges();
    // Reads every notification that is waiting; whether one of them matters.
    bool TakeNotifications();
    void Announce();

    int notifications_;  // the inotify descriptor
    int stop_;           // an eventfd that tells the thread to end
    Post post_;
    std::string folder_;
    std::string folderName_;  // its last part, as its parent names it
    int parentWatch_ = -1;
    std::atomic<bool> announced_ = false;  // an announcement waits for the loop
    std::thread thread_;
};

}  // namespace ui
