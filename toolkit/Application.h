#pragma once
// The application: creates the windows, runs the event loop on the one thread, has its
// compositor compose the shown windows onto the platform's surface and presents what changed.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/Geometry.h"
#include "locale/LocaleFormats.h"
#include "toolkit/Compositor.h"
#include "toolkit/Form.h"
#include "toolkit/Platform.h"
#include "toolkit/PointerInput.h"
#include "toolkit/Screen.h"

namespace ui {

class TTimer;

class TApplication {
public:
    explicit TApplication(Platform& platform);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    Platform& GetPlatform() { return platform_; }
    // The monitors, as the screens ask for them.
    const TScreen& Screen() const { return screen_; }
    // Shown as the title of error boxes: the executable's file name without extension.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }
    // The user's locale formats, read at start and again when the platform announces a change.
    const LocaleFormats& FormatSettings() const { return formatSettings_; }

    // Creates a window owned by this application: `reference` is set before its creation
    // handler runs; the first window created is the main window.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>(*this);
        reference = form.get();
        AddForm(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and dispatches events until it closes.
    void Run();
    void ShowMainForm();
    // Handles everything queued or due now, without waiting.
    void ProcessMessages();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // Runs on a reload request: shows anew what is shown, from the files' current content.
    std::function<void()> OnReload;
    // Runs when the first monitor's bounds have changed.
    std::function<void()> OnDisplayChange;
    // Runs when another program's requests wait to be answered.
    std::function<void()> OnRequest;

    // Runs `work`; an error escaping it is shown in the platform's error box and the program
    // goes on. Whether it ran without an error.
    bool Guarded(const std::function<void()>& work);
    // The message of the last error that Guarded showed; empty while there was none.
    const std::string& LastError() const { return lastError_; }

    TimePoint Now() { return platform_.Now(); }
    std::optional<Duration> TimeToNextTimer();
    void FireDueTimers();

    // The window under a desktop point: the topmost shown one whose pixel there is not left out.
    // It reads the windows' buffers as they were last repainted.
    TForm* FormAt(Point desktop) const { return compositor_.FormAt(desktop); }
    // The monitor that holds most of `area`.
    Rect MonitorOf(const Rect& area) const;
    // Repaints, composes and presents what changed.
    void Flush();

    // What windows and timers tell the application. Where a window lies, and how, is compared
    // with what was composed last at the next Flush.
    void FormShown(TForm* form);
    void FormHidden(TForm* form);
    void MainFormMoved();
    void InsertTimer(TTimer* timer) { timers_.push_back(timer); }
    void RemoveTimer(TTimer* timer);

private:
    void AddForm(std::unique_ptr<TForm> form);
    void Dispatch(const Event& event);
    void ResizeSurface();
    void StackAboveOthersWhileOnTopShown();

    Platform& platform_;
    TScreen screen_;
    std::string title_;
    LocaleFormats formatSettings_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    Compositor compositor_;
    std::vector<TTimer*> timers_;
    PointerInput pointer_;
    bool terminated_ = false;
    bool keptAbove_ = false;
    std::string lastError_;
};

}  // namespace ui
