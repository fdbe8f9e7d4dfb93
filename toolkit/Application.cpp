#include "toolkit/Application.h"

#include <algorithm>

#include "base/Executable.h"
#include "gfx/Compose.h"
#include "toolkit/Timer.h"

namespace ui {

namespace {

// The executable's file name without its extension.
std::string DefaultTitle() {
    const Loaded<std::string> path = ExecutablePath();
    if (!path) return "opconsole";
    const std::string name = path.Value->substr(path.Value->find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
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
      pointer_(*this) {}

// The windows go in the reverse order of their creation, while the application whose timer list
// their timers leave still stands.
TApplication::~TApplication() {
    stack_.clear();
    while (!forms_.empty()) forms_.pop_back();
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = created;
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

void TApplication::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        platform_.ShowError(title_, WithFullStop(error.what()));
    } catch (...) {
        platform_.ShowError(title_, "An unknown error occurred.");
    }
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
                if (mainForm_) InvalidateSurface(mainForm_->BoundsRect());
                break;
            case Event::Type::Reload:
                if (OnReload) OnReload();
                break;
            case Event::Type::DisplayChanged:
                if (OnDisplayChange) OnDisplayChange();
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

TForm* TApplication::FormAt(Point desktop) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        TForm* form = *it;
        Point local{desktop.X - form->Left(), desktop.Y - form->Top()};
        if (form->FormRect().Contains(local) && !form->LeftOutAt(local)) return form;
    }
    return nullptr;
}

Rect TApplication::MonitorOf(const Rect& area) const {
    std::vector<Rect> monitors = platform_.Monitors();
    if (monitors.empty()) return area;
    return *std::max_element(monitors.begin(), monitors.end(), [&](const Rect& a, const Rect& b) {
        return Overlap(a, area) < Overlap(b, area);
    });
}

void TApplication::FormShown(TForm* form) {
    std::erase(stack_, form);
    // Always-on-top windows stay above the others; a window shown last lies on top of its kind.
    auto above = form->FormStyle() == TFormStyle::fsStayOnTop
                     ? stack_.end()
                     : std::find_if(stack_.begin(), stack_.end(), [](TForm* f) {
                           return f->FormStyle() == TFormStyle::fsStayOnTop;
                       });
    stack_.insert(above, form);
    StackAboveOthersWhileOnTopShown();
    if (form == mainForm_) ResizeSurface();
}

void TApplication::FormHidden(TForm* form) {
    std::erase(stack_, form);
    StackAboveOthersWhileOnTopShown();
    pointer_.Forget(form);
}

void TApplication::MainFormMoved() { ResizeSurface(); }

// The windows are composed into one, which can only be stacked as a whole: it stays above other
// programs' windows while any always-on-top window is shown, picture and all.
void TApplication::StackAboveOthersWhileOnTopShown() {
    const bool above = std::ranges::any_of(
        stack_, [](const TForm* form) { return form->FormStyle() == TFormStyle::fsStayOnTop; });
    if (above == keptAbove_) return;
    keptAbove_ = above;
    platform_.KeepAbove(above);
}

// The surface is the main window's rectangle; the platform's window follows it, and a new
// window's pixels must all be composed.
void TApplication::ResizeSurface() {
    platform_.ShowWindow(mainForm_->BoundsRect());
    InvalidateSurface(mainForm_->BoundsRect());
}

Point TApplication::SurfaceOrigin() const {
    return mainForm_ ? Point{mainForm_->Left(), mainForm_->Top()} : Point{};
}

void TApplication::InvalidateSurface(const Rect& desktopArea) {
    Point origin = SurfaceOrigin();
    InvalidateSurfaceArea(desktopArea.Offset(-origin.X, -origin.Y));
}

void TApplication::InvalidateSurfaceArea(const Rect& surfaceArea) {
    Rect surface = mainForm_ ? Rect{0, 0, mainForm_->Width(), mainForm_->Height()} : Rect{};
    surfaceInvalidated_.Add(Intersect(surfaceArea, surface));
}

std::vector<TApplication::Layer> TApplication::Layers() const {
    std::vector<Layer> layers;
    for (TForm* form : stack_) layers.push_back({form, SurfaceRect(*form), form->Style()});
    return layers;
}

// A window hidden and shown again in the same place changes no pixel; only the areas of the
// windows that came, went, moved, changed their style or changed places with another must be
// composed anew. A pixel's colour follows from the windows over it, in their order: where no
// window over it came, went or took another place among the rest, it stays.
void TApplication::InvalidateRestacked() {
    std::vector<Layer> layers = Layers();
    if (layers == composed_) return;
    std::vector<TForm*> keptBefore = KeptLayers(composed_, layers);
    std::vector<TForm*> keptNow = KeptLayers(layers, composed_);
    for (std::size_t i = 0; i < keptNow.size(); ++i) {
        if (keptBefore[i] == keptNow[i]) continue;
        InvalidateSurfaceArea(SurfaceRect(*keptBefore[i]));
        InvalidateSurfaceArea(SurfaceRect(*keptNow[i]));
    }
    composed_ = std::move(layers);
}

// The windows of `from` that `other` holds unchanged, in the order of `from`; the areas of the
// rest are invalidated.
std::vector<TForm*> TApplication::KeptLayers(const std::vector<Layer>& from,
                                             const std::vector<Layer>& other) {
    std::vector<TForm*> kept;
    for (const Layer& layer : from) {
        if (std::find(other.begin(), other.end(), layer) != other.end())
            kept.push_back(layer.Form);
        else
            InvalidateSurfaceArea(layer.Area);
    }
    return kept;
}

void TApplication::RepaintForms() {
    for (TForm* form : stack_)
        for (const Rect& area : form->PaintInvalidated())
            InvalidateSurface(area.Offset(form->Left(), form->Top()));
}

Rect TApplication::SurfaceRect(const TForm& form) const {
    Point origin = SurfaceOrigin();
    return {form.Left() - origin.X, form.Top() - origin.Y, form.Width(), form.Height()};
}

// Composing starts from black, unless the lowest window draws on the surface and covers the area.
bool TApplication::LowestWindowCovers(const Rect& area) const {
    return !stack_.empty() && stack_.front()->DrawsOnSurface() &&
           Intersect(area, SurfaceRect(*stack_.front())) == area;
}

// Until the main window shows there is no surface; what changes meanwhile waits for it.
void TApplication::Flush() {
    RepaintForms();
    if (!mainForm_ || !mainForm_->Visible()) return;
    InvalidateRestacked();
    if (surfaceInvalidated_.Empty()) return;
    std::vector<Rect> areas = surfaceInvalidated_.Take();
    Bitmap& surface = platform_.Surface();
    for (const Rect& area : areas) {
        if (!LowestWindowCovers(area)) surface.Fill(area, 0);
        for (TForm* form : stack_) {
            Rect layer = SurfaceRect(*form);
            Rect part = Intersect(area, layer);
            if (part.Empty()) continue;
            if (form->DrawsOnSurface()) {
                form->Paint(surface, part);
                continue;
            }
            // Composing reads every pixel of the layer; the parts that can only be left out
            // need not be read.
            for (const Rect& shown : form->PartsShown(part.Offset(-layer.Left, -layer.Top)))
                ComposeLayer(surface, shown.Offset(layer.Left, layer.Top), form->Buffer(),
                             {layer.Left, layer.Top}, form->Style());
        }
    }
    platform_.Present(areas);
}

}  // namespace ui
