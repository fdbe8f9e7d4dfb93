#include "platform/posix/FolderWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace ui {
namespace {

// A burst ends when the folder has been quiet this long; editors and copies finish well within.
constexpr int kQuietMilliseconds = 150;

constexpr std::uint32_t kChanges = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                   IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// A folder is often put in place whole: renamed into place, or as a link that is swapped for one
// to a new folder. Its parent tells when that happens under its name.
constexpr std::uint32_t kReplacements = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

// The console reads only INI files; an editor's swap or backup files beside them change nothing
// that is shown. A change to the folder itself (it went away) has no name and counts.
bool Matters(const inotify_event& change) {
    if (change.len == 0) return true;
    std::string_view name(change.name);
    return name.ends_with(".ini");
}

// Waits for a notification or the stop; false when the thread is to end.
bool WaitReadable(int notifications, int stop, int timeoutMilliseconds, bool& changed) {
    std::array<pollfd, 2> waiting{{{notifications, POLLIN, 0}, {stop, POLLIN, 0}}};
    changed = false;
    int ready;
    do ready = poll(waiting.data(), waiting.size(), timeoutMilliseconds);
    while (ready < 0 && errno == EINTR);
    if (ready < 0 || waiting[1].revents != 0) return false;
    if (waiting[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    changed = (waiting[0].revents & POLLIN) != 0;
    return true;
}

}  // namespace

Loaded<std::unique_ptr<FolderWatch>> FolderWatch::Start(const std::string& folder, Post post) {
    int notifications = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifications < 0)
        return {.Error = std::string("cannot watch for changes: ") + std::strerror(errno)};
    if (inotify_add_watch(notifications, folder.c_str(), kChanges | IN_ONLYDIR) < 0) {
        std::string error = "cannot watch " + folder + ": " + std::strerror(errno);
        close(notifications);
        return {.Error = std::move(error)};
    }
    int stop = eventfd(0, EFD_CLOEXEC);
    if (stop < 0) {
        std::string error = std::string("cannot watch for changes: ") + std::strerror(errno);
        close(notifications);
        return {.Error = std::move(error)};
    }
    return {std::unique_ptr<FolderWatch>(
        new FolderWatch(notifications, stop, std::move(post), folder))};
}

FolderWatch::FolderWatch(int notifications, int stop, Post post, std::string folder)
    : notifications_(notifications),
      stop_(stop),
      post_(std::move(post)),
      folder_(std::move(folder)) {
    std::string path = folder_;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    const std::size_t slash = path.rfind('/');
    folderName_ = path.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // Without the parent's notifications only a replaced folder goes unseen.
    parentWatch_ = inotify_add_watch(notifications_, parent.c_str(), kReplacements);
    thread_ = std::thread([this] { WaitForChanges(); });
}

bool FolderWatch::TakeNotifications() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool matters = false;
    for (;;) {
        ssize_t length = read(notifications_, buffer.data(), buffer.size());
        if (length <= 0) return matters;  // EAGAIN: all taken
        for (ssize_t at = 0; at < length;) {
            const auto* change = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (change->wd != parentWatch_) {
                matters = matters || Matters(*change);
            } else if (change->len != 0 && folderName_ == change->name) {
                // The folder under the name is a new one: watch it instead.
                inotify_add_watch(notifications_, folder_.c_str(), kChanges | IN_ONLYDIR);
                matters = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
        }
    }
}

FolderWatch::~FolderWatch() {
    const std::uint64_t one = 1;
    if (write(stop_, &one, sizeof one) != sizeof one) {
        // An eventfd only refuses a write when its counter is full, which one write cannot do.
    }
    thread_.join();
    close(stop_);
    close(notifications_);
}

void FolderWatch::WaitForChanges() {
    bool changed = false;
    for (;;) {
        if (!WaitReadable(notifications_, stop_, -1, changed)) return;
        if (!TakeNotifications()) continue;
        // Gather the rest of the burst before announcing it.
        for (;;) {
            if (!WaitReadable(notifications_, stop_, kQuietMilliseconds, changed)) return;
            if (!changed) break;
            TakeNotifications();
        }
        Announce();
    }
}

void FolderWatch::Announce() {
    // One announcement in the queue is enough: the reload it brings reads every file anew.
    if (announced_.exchange(true)) return;
    if (!post_()) announced_ = false;
}

}  // namespace ui
