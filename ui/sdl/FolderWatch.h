#pragma once
// Watches a folder with inotify and announces changes to its INI files as one SDL event per
// burst: an editor's save, a copy of several files or an unpacked archive become one reload.
// A thread of its own waits on the kernel's notifications, so nothing polls; it only posts
// events to SDL's queue, and the event loop's thread does all the rest.
#include <SDL_stdinc.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "ui/base/Loaded.h"

union SDL_Event;

namespace ui {

class FolderWatch {
public:
    // Starts watching `folder`, or says why it cannot be watched. SDL's event subsystem must be
    // running.
    static Loaded<std::unique_ptr<FolderWatch>> Start(const std::string& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Whether `event` is this watch's announcement of a change; it takes the announcement, so
    // that the next burst posts a new one.
    bool Announces(const SDL_Event& event);

private:
    FolderWatch(int notifications, int stop, Uint32 eventType, std::string folder);
    void WaitForChanges();
    // Reads every notification that is waiting; whether one of them matters.
    bool TakeNotifications();
    void Announce();

    int notifications_;  // the inotify descriptor
    int stop_;           // an eventfd that tells the thread to end
    Uint32 eventType_;
    std::string folder_;
    std::string folderName_;  // its last part, as its parent names it
    int parentWatch_ = -1;
    std::atomic<bool> announced_ = false;  // an announcement waits in SDL's queue
    std::thread thread_;
};

}  // namespace ui
