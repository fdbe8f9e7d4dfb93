// The desktop on Windows: Win32 asked directly where SDL does not tell, beside SDL's own window.
#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

#include "platform/sdl/Desktop.h"
#include "platform/windows/ConsoleEvents.h"
#include "platform/windows/FolderWatch.h"
#include "platform/windows/Monitors.h"
#include "platform/windows/Session.h"
#include "platform/windows/WindowMessages.h"

namespace ui {
namespace {

HWND WindowHandleOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
    return info.info.win.window;
}

class WindowsDesktop : public Desktop {
public:
    // Each wake-up is an SDL event of a type of its own, which the loop takes and passes over;
    // SDL's wait ends at every event pushed, from any thread.
    WindowsDesktop() : wakeEvent_(SDL_RegisterEvents(1)), console_([this] { Wake(); }) {}

    ~WindowsDesktop() override {
        folderWatch_.reset();  // its thread posts to SDL's queue, which ends with SDL
        messages_.reset();     // the window's own procedure goes back before the window goes
    }

    std::string DisplayName() const override { return DesktopName(); }
    // Another session's console is another user's or another screen's: the lock's name is kept
    // in the session's own namespace as well.
    std::string DisplayServer() const override { return SessionDesktop(); }

    // SDL puts the primary monitor first; the console counts them as Windows lists them.
    std::optional<std::vector<Rect>> Monitors() override { return WindowsMonitors(); }
    std::optional<std::vector<Rect>> Outputs() override { return std::nullopt; }

    // The process is aware of each monitor's resolution (per-monitor, version 2), so Windows
    // tells the one the user chose for the monitor rather than 96 for all.
    std::optional<int> PixelsPerInch(const Rect& monitor) override {
        return MonitorPixelsPerInch(monitor);
    }

    void WindowMade(SDL_Window* window) override {
        window_ = WindowHandleOf(window);
        if (!window_) return;
        messages_ = std::make_unique<WindowMessages>(window_, [this] { Wake(); });
        if (keepAbove_) WindowMessages::KeepTopmost(window_, true);
    }

    // A borderless window lies where it is put, over the task bar too; that is what Windows
    // itself counts as a full-screen program.
    bool FullScreenFromStart() const override { return false; }
    bool FullScreenWanted(SDL_Window*) const override { return false; }
    bool ShownFullScreenOver(const Rect&) const override { return false; }

    // SDL's window surface is a bitmap of the window's own, drawn with GDI.
    Bitmap* OwnFrame(int, int) override { return nullptr; }
    void PresentOwnFrame(std::span<const Rect>) override {}
    // Its pixels stay where they are.
    void SurfacePresented(Bitmap&, std::span<const Rect>, TimePoint) override {}
    bool SurfaceHoldsFrame() const override { return true; }
    void Pressed(TimePoint) override {}

    // Windows tells of every change of the monitors (WM_DISPLAYCHANGE): nothing is looked at
    // without news.
    bool MonitorsMayDiffer(TimePoint) override {
        return messages_ && messages_->TakeDisplayChange();
    }
    std::optional<TimePoint> NextLook() const override { return std::nullopt; }

    void KeepAbove(bool above) override {
        keepAbove_ = above;
        if (window_) WindowMessages::KeepTopmost(window_, above);
    }

    // Windows puts a window where it is asked to.
    void WindowWanted(const Rect&, bool) override {}

    // SDL's switch asks Windows itself to keep the display on (SetThreadExecutionState).
    void KeepAwake() override {}

    std::optional<Event::Type> TakeAsked() override {
        if (auto asked = console_.Take()) return asked;
        return messages_ ? messages_->TakeAsked() : std::nullopt;
    }

    // SDL waits: what the desktop notes wakes it through SDL's own queue.
    bool Wait(std::optional<Duration>) override { return false; }
    std::optional<Duration> WaitSlice() const override { return std::nullopt; }

    Loaded<std::string> WatchFolder(const std::string& folder,
                                    std::function<bool()> post) override {
        Loaded<std::unique_ptr<FolderWatch>> watch = FolderWatch::Start(folder, std::move(post));
        if (!watch) return {.Error = watch.Error};
        folderWatch_ = std::move(*watch.Value);
        return {folder};
    }

    void FolderNewsTaken() override {
        if (folderWatch_) folderWatch_->Taken();
    }

    // The watch follows the folder's parent as well, so it sees a folder that was replaced or
    // came back without being started anew.
    void WatchFolderAnew() override {}

    // Windows offers no control of a running console: opconsole-ctl talks over a Unix socket.
    Loaded<bool> ServeRequests(const std::string&, std::size_t, bool) override { return {false}; }
    bool RequestArrived() override { return false; }
    void AnswerRequests(const std::function<std::string(std::string_view)>&) override {}

private:
    void Wake() {
        SDL_Event event{};
        event.type = wakeEvent_;
        SDL_PushEvent(&event);
    }

    Uint32 wakeEvent_;
    ConsoleEvents console_;
    HWND window_ = nullptr;
    std::unique_ptr<WindowMessages> messages_;
    bool keepAbove_ = false;
    std::unique_ptr<FolderWatch> folderWatch_;
};

}  // namespace

Loaded<std::unique_ptr<Desktop>> Desktop::Open() {
    // Every monitor in its real pixels, each with its own resolution, as the user set it; SDL
    // declares it before it makes any window. Without it Windows would scale the console's
    // pixels on a monitor set to more than 100 %, blurring every glyph.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Ctrl+C is the desktop's own (ConsoleEvents): SDL's handler would turn it into a quit
    // event as well, a second path to the same end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        return {.Error = std::string("cannot open the display: ") + SDL_GetError()};
    return {std::unique_ptr<Desktop>(new WindowsDesktop())};
}

}  // namespace ui
