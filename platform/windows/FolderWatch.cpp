#include "platform/windows/FolderWatch.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <utility>
#include <vector>

#include "base/WindowsText.h"

namespace ui {
namespace {

// What can change what is shown: a file made, removed, renamed, written or given other
// attributes or permissions.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE |
                           FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY;
// In the parent only the folder's own name matters: made, removed, renamed.
constexpr DWORD kReplacements = FILE_NOTIFY_CHANGE_DIR_NAME;

bool SameName(std::wstring_view a, std::wstring_view b) {
    return a.size() <= INT_MAX && b.size() <= INT_MAX &&
           CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The console reads only INI files (the name's case does not count on Windows); an editor's swap
// or backup files beside them change nothing that is shown.
bool Matters(std::wstring_view name) {
    return name.size() >= 4 && SameName(name.substr(name.size() - 4), L".ini");
}

DWORD MillisecondsUntil(FolderWatch::Clock::time_point when) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(when - FolderWatch::Clock::now()).count();
    return static_cast<DWORD>(std::clamp<decltype(left)>(left, 0, INFINITE - 1));
}

}  // namespace

// One folder's notifications, read into a buffer while the thread waits on the event.
struct FolderWatch::Watched {
    HANDLE Folder = INVALID_HANDLE_VALUE;
    DWORD Filter = 0;
    OVERLAPPED Reading{};
    alignas(DWORD) std::array<std::byte, 16384> Buffer;

    static std::unique_ptr<Watched> Open(const std::wstring& path, DWORD filter) {
        auto watched = std::make_unique<Watched>();
        // Others may still write, rename and delete in and of the folder while it is watched.
        watched->Folder =
            CreateFileW(path.c_str(), FILE_LIST_DIRECTORY,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        watched->Filter = filter;
        watched->Reading.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (watched->Folder != INVALID_HANDLE_VALUE && watched->Reading.hEvent && watched->Arm())
            return watched;
        // The reason outlives the handles' closing.
        const DWORD error = GetLastError();
        watched.reset();
        SetLastError(error);
        return nullptr;
    }

    ~Watched() {
        if (Folder != INVALID_HANDLE_VALUE) {
            CancelIoEx(Folder, &Reading);
            DWORD ignored = 0;
            GetOverlappedResult(Folder, &Reading, &ignored, TRUE);
            CloseHandle(Folder);
        }
        if (Reading.hEvent) CloseHandle(Reading.hEvent);
    }

    bool Arm() {
        ResetEvent(Reading.hEvent);
        return ReadDirectoryChangesW(Folder, Buffer.data(), static_cast<DWORD>(Buffer.size()),
                                     FALSE, Filter, nullptr, &Reading, nullptr);
    }

    // The names that changed, or nothing when the watch ended (the folder went away). A full
    // buffer loses the names: one empty name then stands for "something changed".
    std::optional<std::vector<std::wstring>> Take() {
        DWORD length = 0;
        if (!GetOverlappedResult(Folder, &Reading, &length, FALSE)) return std::nullopt;
        std::vector<std::wstring> names;
        if (length == 0) names.emplace_back();
        for (DWORD at = 0; length != 0;) {
            const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(&Buffer[at]);
            names.emplace_back(change->FileName, change->FileNameLength / sizeof(WCHAR));
            if (change->NextEntryOffset == 0) break;
            at += change->NextEntryOffset;
        }
        if (!Arm()) return std::nullopt;
        return names;
    }
};

Loaded<std::unique_ptr<FolderWatch>> FolderWatch::Start(const std::string& folder, Post post) {
    std::wstring path = WideFromUtf8(folder);
    std::unique_ptr<Watched> watched = Watched::Open(path, kChanges);
    if (!watched) return {.Error = "cannot watch " + folder + ": " + LastErrorText()};
    return {std::unique_ptr<FolderWatch>(
        new FolderWatch(std::move(path), std::move(watched), std::move(post)))};
}

FolderWatch::FolderWatch(std::wstring folder, std::unique_ptr<Watched> folderWatch, Post post)
    : folder_(std::move(folder)),
      folderWatch_(std::move(folderWatch)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      post_(std::move(post)) {
    std::wstring path = folder_;
    while (path.size() > 1 && (path.ends_with(L'\\') || path.ends_with(L'/'))) path.pop_back();
    const std::size_t separator = path.find_last_of(L"\\/");
    folderName_ = path.substr(separator == std::wstring::npos ? 0 : separator + 1);
    parent_ = separator == std::wstring::npos ? L"." : path.substr(0, separator + 1);
    // Without the parent's notifications only a replaced folder goes unseen.
    parentWatch_ = Watched::Open(parent_, kReplacements);
    thread_ = std::thread([this] { WaitForChanges(); });
}

FolderWatch::~FolderWatch() {
    SetEvent(stop_);
    thread_.join();
    CloseHandle(stop_);
}

bool FolderWatch::WatchCurrentFolder() {
    const bool had = folderWatch_ != nullptr;
    folderWatch_.reset();
    folderWatch_ = Watched::Open(folder_, kChanges);
    parentWatch_.reset();
    parentWatch_ = Watched::Open(parent_, kReplacements);
    return had || folderWatch_;
}

std::optional<FolderWatch::Clock::time_point> FolderWatch::WakeUpAt() const {
    std::optional<Clock::time_point> at;
    if (burstStart_) at = std::min(*burstStart_ + kLongestWait, lastChange_ + kQuiet);
    if (!folderWatch_) {
        const Clock::time_point look = Clock::now() + kMissingLook;
        at = at ? std::min(*at, look) : look;
    }
    return at;
}

void FolderWatch::WaitForChanges() {
    for (;;) {
        std::vector<HANDLE> waited{stop_};
        if (folderWatch_) waited.push_back(folderWatch_->Reading.hEvent);
        if (parentWatch_) waited.push_back(parentWatch_->Reading.hEvent);
        const std::optional<Clock::time_point> wakeUp = WakeUpAt();
        const DWORD woken =
            WaitForMultipleObjects(static_cast<DWORD>(waited.size()), waited.data(), FALSE,
                                   wakeUp ? MillisecondsUntil(*wakeUp) : INFINITE);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return;
        bool matters = false;
        bool folderChanged = false;
        if (folderWatch_ && WaitForSingleObject(folderWatch_->Reading.hEvent, 0) == WAIT_OBJECT_0) {
            if (const auto names = folderWatch_->Take()) {
                matters = std::ranges::any_of(
                    *names, [](const std::wstring& name) { return name.empty() || Matters(name); });
            } else {
                folderChanged = true;  // gone or moved away: what is under the path now counts
            }
        }
        if (parentWatch_ && WaitForSingleObject(parentWatch_->Reading.hEvent, 0) == WAIT_OBJECT_0) {
            const auto names = parentWatch_->Take();
            folderChanged |= !names || std::ranges::any_of(*names, [this](const auto& name) {
                return name.empty() || SameName(name, folderName_);
            });
        }
        if ((folderChanged || !folderWatch_) && WatchCurrentFolder()) matters = true;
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
