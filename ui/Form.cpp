/*
 * Gives a top-level window its own pixels and tells Application when it appears, moves or goes.
 * Changes collect in invalidated_, and PaintInvalidated later draws them into buffer_, except for
 * a plain main form, whose areas are handed back unpainted. Changes of style, key colour or alpha
 * leave the buffer's content alone and go to Application through InvalidateSurface.
 */
#include "ui/Form.h"

#include "ui/Application.h"
#include "ui/Change.h"
#include "ui/Panel.h"

namespace ui {

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) { visible_ = false; }

TForm::~TForm() = default;

void TForm::SetFormStyle(TFormStyle style) {
    if (Change(formStyle_, style)) InvalidateSurface();
}

void TForm::SetColor(TColor color) {
    if (Change(color_, color)) InvalidateRect({0, 0, Width(), Height()});
}

void TForm::SetAlphaBlend(bool on) {
    if (Change(alphaBlend_, on)) InvalidateSurface();
}

void TForm::SetAlphaBlendValue(int value) {
    if (Change(alphaBlendValue_, value)) InvalidateSurface();
}

void TForm::SetTransparentColor(bool on) {
    if (Change(transparentColor_, on)) InvalidateSurface();
}

void TForm::SetTransparentColorValue(TColor value) {
    if (Change(transparentColorValue_, value)) InvalidateSurface();
}

void TForm::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

// visible_ stays false while OnShow runs, so moves and style changes made there are not passed to
// Application one by one; FormShown announces the outcome.
void TForm::Show() {
    if (visible_) return;
    if (!hasBeenShown_) {
        hasBeenShown_ = true;
        BringPanelsOnScreen(*this);
    }
    // An error in the show handler is reported, and the window is shown all the same.
    if (OnShow) Application->Guarded([&] { OnShow(this); });
    visible_ = true;
    if (windowState_ == TWindowState::wsMaximized) Maximize();
    InvalidateRect({0, 0, Width(), Height()});
    Application->FormShown(this);
}

void TForm::Hide() {
    if (!visible_) return;
    visible_ = false;
    Application->FormHidden(this);
}

void TForm::Close() {
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

TObject* TForm::FindComponent(std::string_view name) const {
    for (const auto& [componentName, component] : components_)
        if (componentName == name) return component.get();
    throw std::logic_error(Name() + " has no element named " + std::string(name));
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

// A panel's resize event runs once when the panel first comes onto the screen.
void TForm::BringPanelsOnScreen(TWinControl& parent) {
    for (TControl* control : parent.Controls()) {
        auto* panel = dynamic_cast<TPanel*>(control);
        // A hidden panel is passed over together with the panels inside it. An outer panel's event
        // runs before those of its inner ones.
        if (!panel || !panel->Visible()) continue;
        panel->Resize();
        BringPanelsOnScreen(*panel);
    }
}

// A borderless maximized window takes its monitor's whole rectangle, and its resize event runs
// even when that happens to be the size it had.
void TForm::Maximize() {
    Rect monitor = Application->MonitorOf(BoundsRect());
    bool resized = monitor.Width != Width() || monitor.Height != Height();
    PlaceAt(monitor);
    // PlaceAt has already called Resized when the size differs, so this covers only the other case
    // and the event runs once.
    if (!resized) Resized();
}

void TForm::PlaceAt(const Rect& bounds) {
    if (bounds == bounds_) return;
    Rect old = bounds_;
    bool resized = bounds.Width != old.Width || bounds.Height != old.Height;
    bounds_ = bounds;
    // A mere move repaints nothing, since the buffer is relative to the form. The old rectangle is
    // passed along because bounds_ no longer holds it.
    if (visible_) Application->FormMoved(this, old);
    if (resized) Resized();
}

void TForm::Resized() {
    buffer_ = DrawsOnSurface() ? Bitmap() : Bitmap(Width(), Height());
    // The new buffer holds none of the old picture, so the whole form replaces the areas waiting
    // until now. Children are anchored before OnResize, so the handler finds them in place.
    invalidated_.Take();
    InvalidateRect({0, 0, Width(), Height()});
    AnchorControls();
    if (OnResize) OnResize(this);
}

void TForm::InvalidateSurface() {
    if (visible_) Application->FormMoved(this, bounds_);
}

void TForm::InvalidateRect(const Rect& formArea) {
    invalidated_.Add(Intersect(formArea, {0, 0, Width(), Height()}));
}

std::vector<Rect> TForm::PaintInvalidated() {
    // Emptied before painting, so an area invalidated during Paint waits for the next call.
    std::vector<Rect> areas = invalidated_.Take();
    if (!DrawsOnSurface())
        for (const Rect& area : areas) Paint(buffer_, area);
    return areas;
}

bool TForm::DrawsOnSurface() const {
    LayerStyle style = Style();
    return Application->MainForm() == this && !style.Keyed && !style.Blended;
}

void TForm::Paint(Bitmap& target, const Rect& clip) {
    PaintBackground(target, clip, PixelOf(color_));
    PaintControls(target, clip);
}

LayerStyle TForm::Style() const {
    return {.Keyed = transparentColor_,
            .Key = PixelOf(transparentColorValue_),
            .Blended = alphaBlend_,
            .Alpha = static_cast<std::uint8_t>(alphaBlend_ ? alphaBlendValue_ : 255)};
}

bool TForm::LeftOutAt(Point formPoint) const {
    LayerStyle style = Style();
    // Without a key the buffer is not read, and it may be empty then. The point must lie inside
    // the form, as At checks nothing.
    return style.Keyed && buffer_.At(formPoint.X, formPoint.Y) == style.Key;
}

}  // namespace ui
