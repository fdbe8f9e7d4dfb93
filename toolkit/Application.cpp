#include "toolkit/Application.h"

#include <algorithm>
#include <filesystem>

#include "base/Executable.h"
#include "toolkit/Timer.h"

namespace ui {

namespace {

// The executable's file name without its extension.
std::string DefaultTitle() {
    const Loaded<std::string> path = ExecutablePath();
    if (!path) return "opconsole";
    // The file's name without its folder and its extension, cut as the system cuts paths ("\\"
    // and "/" on Windows).
    const std::u8string stem =
        std::filesystem::path(std::u8string(path.Value->begin(), path.Value->end()))
            .stem()
            .u8string();
    return std::string(stem.begin(), stem.end());
}

std::string WithFullStop(std::string message) {
    if (message.empty() || message.back() != '.') message += '.';
    return message;
}

int Overlap(const Rect& a, const Rect& b) {
    Rect both = Intersect(a, b);
    return both.Empty() ? 0 : both.Width * both.Height;
}

}  // namespace

TApplication::TApplication(Platform& platform)
    : platform_(platform),
      screen_(platform),
      title_(DefaultTitle()),
      formatSettings_(platform.ReadLocaleFormats()),
      pointer_(compositor_) {}

// The windows go in the reverse order of their creation, while the application whose timer list
// their timers leave still stands.
TApplication::~TApplication() {
    while (!forms_.empty()) forms_.pop_back();
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_) {
        mainForm_ = created;
        compositor_.SetSurfaceForm(created);
    }
    created->DoCreate();
}

void TApplication::Run() {
    ShowMainForm();
    Flush();
    while (!terminated_) {
        std::optional<Event> event = platform_.WaitEvent(TimeToNextTimer());
        if (event) Dispatch(*event);
        FireDueTimers();
        Flush();
    }
}

// A main window that cannot be shown ends the program: the error goes to the caller.
void TApplication::ShowMainForm() {
    if (mainForm_) mainForm_->Show();
}

void TApplication::ProcessMessages() {
    while (!terminated_) {
        std::optional<Event> event = platform_.WaitEvent(Duration::zero());
        if (!event) break;
        Dispatch(*event);
        Flush();
    }
    FireDueTimers();
    Flush();
}

bool TApplication::Guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        lastError_ = WithFullStop(error.what());
    } catch (...) {
        lastError_ = "An unknown error occurred.";
    }
    platform_.ShowError(title_, lastError_);
    return false;
}

void TApplication::Dispatch(const Event& event) {
    Guarded([&] {
        switch (event.Kind) {
            case Event::Type::PointerMove: pointer_.Move(event.At); break;
            case Event::Type::PointerDown: pointer_.Press(event.At, event.DoubleClick); break;
            case Event::Type::PointerUp: pointer_.Release(event.At); break;
            case Event::Type::PointerLeave: pointer_.Leave(); break;
            case Event::Type::CloseRequest:
                if (mainForm_) mainForm_->Close();
                break;
            case Event::Type::LocaleChanged: formatSettings_ = platform_.ReadLocaleFormats(); break;
            case Event::Type::SurfaceLost:
                if (mainForm_) compositor_.Invalidate(mainForm_->BoundsRect());
                break;
            case Event::Type::Reload:
                if (OnReload) OnReload();
                break;
            case Event::Type::DisplayChanged:
                if (OnDisplayChange) OnDisplayChange();
                break;
            case Event::Type::Request:
                if (OnRequest) OnRequest();
                break;
        }
    });
}

std::optional<Duration> TApplication::TimeToNextTimer() {
    std::optional<TimePoint> next;
    for (TTimer* timer : timers_)
        if (auto due = timer->Due(); due && (!next || *due < *next)) next = due;
    if (!next) return std::nullopt;
    auto wait = std::chrono::ceil<Duration>(*next - Now());
    return std::max(wait, Duration::zero());
}

void TApplication::FireDueTimers() {
    TimePoint now = Now();
    // Earliest first; a tick schedules its timer past `now`, so each fires at most once here.
    for (;;) {
        TTimer* earliest = nullptr;
        for (TTimer* timer : timers_) {
            auto due = timer->Due();
            if (due && *due <= now && (!earliest || *due < *earliest->Due())) earliest = timer;
        }
        if (!earliest || terminated_) return;
        Guarded([&] { earliest->Tick(now); });
    }
}

void TApplication::RemoveTimer(TTimer* timer) { std::erase(timers_, timer); }

Rect TApplication::MonitorOf(const Rect& area) const {
    std::vector<Rect> monitors = platform_.Monitors();
    if (monitors.empty()) return area;
    return *std::max_element(monitors.begin(), monitors.end(), [&](const Rect& a, const Rect& b) {
        return Overlap(a, area) < Overlap(b, area);
    });
}

void TApplication::FormShown(TForm* form) {
    compositor_.Raise(form);
    StackAboveOthersWhileOnTopShown();
    if (form == mainForm_) ResizeSurface();
}

void TApplication::FormHidden(TForm* form) {
    compositor_.Remove(form);
    StackAboveOthersWhileOnTopShown();
    pointer_.Forget(form);
}

void TApplication::MainFormMoved() { ResizeSurface(); }

// The windows are composed into one, which can only be stacked as a whole: it stays above other
// programs' windows while any always-on-top window is shown, picture and all.
void TApplication::StackAboveOthersWhileOnTopShown() {
    const bool above = std::ranges::any_of(compositor_.Stack(), [](const TForm* form) {
        return form->FormStyle() == TFormStyle::fsStayOnTop;
    });
    if (above == keptAbove_) return;
    keptAbove_ = above;
    platform_.KeepAbove(above);
}

// The surface is the main window's rectangle; the platform's window follows it, and a new
// window's pixels must all be composed.
void TApplication::ResizeSurface() {
    platform_.ShowWindow(mainForm_->BoundsRect());
    compositor_.Invalidate(mainForm_->BoundsRect());
}

// Until the main window shows there is no surface; what changes meanwhile waits for it.
void TApplication::Flush() {
    compositor_.RepaintForms();
    if (!mainForm_ || !mainForm_->Visible()) return;
    std::vector<Rect> areas = compositor_.TakeChanged();
    if (areas.empty()) return;
    compositor_.Compose(platform_.Surface(), areas);
    platform_.Present(areas);
}

}  // namespace ui
