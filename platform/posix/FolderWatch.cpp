#include "platform/posix/FolderWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace ui {
namespace {

// What can change what is shown: a file written (also by a writer that keeps it open), made,
// removed, renamed, or given other permissions, and the folder itself going away or moving.
constexpr std::uint32_t kChanges = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// A folder is often put in place whole: renamed into place, or as a link that is swapped for one
// to a new folder, or deleted and made anew. Its parent tells when that happens under its name.
constexpr std::uint32_t kReplacements = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;

// The console reads only INI files; an editor's swap or backup files beside them change nothing
// that is shown. A change to the folder itself (its permissions) has no name and counts.
bool Matters(const inotify_event& change) {
    if (change.len == 0) return true;
    return std::string_view(change.name).ends_with(".ini");
}

int MillisecondsUntil(FolderWatch::Clock::time_point when) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(when - FolderWatch::Clock::now());
    return static_cast<int>(std::clamp<decltype(left.count())>(left.count(), 0, INT_MAX));
}

}  // namespace

Loaded<std::unique_ptr<FolderWatch>> FolderWatch::Start(const std::string& folder, Post post) {
    int notifications = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notifications < 0)
        return {.Error = std::string("cannot watch for changes: ") + std::strerror(errno)};
    const int folderWatch = inotify_add_watch(notifications, folder.c_str(), kChanges | IN_ONLYDIR);
    if (folderWatch < 0) {
        std::string error = "cannot watch " + folder + ": " + std::strerror(errno);
        close(notifications);
        return {.Error = std::move(error)};
    }
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        std::string error = std::string("cannot watch for changes: ") + std::strerror(errno);
        close(notifications);
        return {.Error = std::move(error)};
    }
    return {std::unique_ptr<FolderWatch>(
        new FolderWatch(notifications, wake, folderWatch, std::move(post), folder))};
}

FolderWatch::FolderWatch(int notifications, int wake, int folderWatch, Post post,
                         std::string folder)
    : notifications_(notifications),
      wake_(wake),
      post_(std::move(post)),
      folder_(std::move(folder)),
      folderWatch_(folderWatch) {
    std::string path = folder_;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    const std::size_t slash = path.rfind('/');
    folderName_ = path.substr(slash + 1);
    parent_ = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // Without the parent's notifications only a replaced folder goes unseen, until SIGHUP.
    parentWatch_ = inotify_add_watch(notifications_, parent_.c_str(), kReplacements);
    thread_ = std::thread([this] { WaitForChanges(); });
}

FolderWatch::~FolderWatch() {
    stopping_ = true;
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) != sizeof one) {
        // An eventfd only refuses a write when its counter is full, which one write cannot do.
    }
    thread_.join();
    close(wake_);
    close(notifications_);
}

void FolderWatch::Rearm() {
    rearm_ = true;
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) != sizeof one) {
        // As above: the thread is woken by the writes that are already counted.
    }
}

bool FolderWatch::TakeNotifications() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool matters = false;
    for (;;) {
        ssize_t length = read(notifications_, buffer.data(), buffer.size());
        if (length <= 0) return matters;  // EAGAIN: all taken
        for (ssize_t at = 0; at < length;) {
            const auto* change = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
            if (change->wd == folderWatch_) {
                // Gone or moved away: what is under the path now is looked at anew.
                if (change->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                    folderChanged_ = true;
                matters = matters || Matters(*change);
            } else if (change->wd == parentWatch_) {
                if (change->mask & IN_IGNORED) folderChanged_ = true;
                if (change->len != 0 && folderName_ == change->name) folderChanged_ = true;
            }
            // Anything else comes from a watch that was given up: an old folder's.
        }
    }
}

bool FolderWatch::WatchCurrentFolder() {
    folderChanged_ = false;
    const int parent = inotify_add_watch(notifications_, parent_.c_str(), kReplacements);
    if (parent != parentWatch_) {
        if (parentWatch_ >= 0) inotify_rm_watch(notifications_, parentWatch_);
        parentWatch_ = parent;
    }
    // The same folder keeps its watch; a new one gets its own, and the old one's is given up,
    // so that an edit in a replaced folder shows nothing.
    const int folder = inotify_add_watch(notifications_, folder_.c_str(), kChanges | IN_ONLYDIR);
    if (folder == folderWatch_) return false;
    if (folderWatch_ >= 0) inotify_rm_watch(notifications_, folderWatch_);
    folderWatch_ = std::max(folder, -1);
    return true;
}

std::optional<FolderWatch::Clock::time_point> FolderWatch::WakeUpAt() const {
    std::optional<Clock::time_point> at;
    if (burstStart_) at = std::min(*burstStart_ + kLongestWait, lastChange_ + kQuiet);
    if (folderWatch_ < 0) {
        const Clock::time_point look = Clock::now() + kMissingLook;
        at = at ? std::min(*at, look) : look;
    }
    return at;
}

void FolderWatch::WaitForChanges() {
    for (;;) {
        const std::optional<Clock::time_point> wakeUp = WakeUpAt();
        std::array<pollfd, 2> waiting{{{notifications_, POLLIN, 0}, {wake_, POLLIN, 0}}};
        const int ready =
            poll(waiting.data(), waiting.size(), wakeUp ? MillisecondsUntil(*wakeUp) : -1);
        if (ready < 0 && errno != EINTR) return;
        if (stopping_) return;
        if (waiting[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
        if (waiting[1].revents & POLLIN) {
            std::uint64_t count;
            if (read(wake_, &count, sizeof count) < 0) {
                // Nothing to take: another read took it.
            }
            if (rearm_.exchange(false)) folderChanged_ = true;
        }
        bool matters = (waiting[0].revents & POLLIN) && TakeNotifications();
        if ((folderChanged_ || folderWatch_ < 0) && WatchCurrentFolder()) matters = true;
        const Clock::time_point now = Clock::now();
        if (matters) {
            if (!burstStart_) burstStart_ = now;
            lastChange_ = now;
        }
        // Changes that do not matter leave the burst's end where it was.
        if (burstStart_ && now >= std::min(*burstStart_ + kLongestWait, lastChange_ + kQuiet)) {
            burstStart_.reset();
            Announce();
        }
    }
}

void FolderWatch::Announce() {
    // One announcement in the queue is enough: the reload it brings reads every file anew.
    if (announced_.exchange(true)) return;
    if (!post_()) announced_ = false;
}

}  // namespace ui
