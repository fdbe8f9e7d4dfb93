#include "toolkit/Form.h"

#include <algorithm>
#include <iterator>

#include "toolkit/Application.h"
#include "toolkit/Change.h"
#include "toolkit/Panel.h"

namespace ui {

TForm::TForm(TApplication& owner, std::string name)
    : TWinControl(std::move(name), this), owner_(owner) {
    visible_ = false;
}

TForm::~TForm() = default;

// How a shown window lies over the others is compared with what the surface shows when the
// frame is next composed, so these setters only store.
void TForm::SetFormStyle(TFormStyle style) { formStyle_ = style; }

void TForm::SetColor(TColor color) {
    if (Change(color_, color)) InvalidateRect({0, 0, Width(), Height()});
}

void TForm::SetAlphaBlend(bool on) { alphaBlend_ = on; }

void TForm::SetAlphaBlendValue(int value) { alphaBlendValue_ = value; }

void TForm::SetTransparentColor(bool on) { transparentColor_ = on; }

void TForm::SetTransparentColorValue(TColor value) { transparentColorValue_ = value; }

void TForm::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Show() {
    if (visible_) return;
    if (!hasBeenShown_) {
        hasBeenShown_ = true;
        BringPanelsOnScreen(*this);
    }
    // An error in the show handler is reported, and the window is shown all the same.
    if (OnShow) owner_.Guarded([&] { OnShow(this); });
    visible_ = true;
    if (windowState_ == TWindowState::wsMaximized) Maximize();
    // The buffer kept its pixels while hidden, and what changed meanwhile waits to be painted.
    owner_.FormShown(this);
}

void TForm::Hide() {
    if (!visible_) return;
    visible_ = false;
    owner_.FormHidden(this);
}

void TForm::Close() {
    if (owner_.MainForm() == this)
        owner_.Terminate();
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
        if (!panel || !panel->Visible()) continue;
        panel->Resize();
        BringPanelsOnScreen(*panel);
    }
}

// A borderless maximized window takes its monitor's whole rectangle, and its resize event runs
// even when that happens to be the size it had.
void TForm::Maximize() {
    Rect monitor = owner_.MonitorOf(BoundsRect());
    bool resized = monitor.Width != Width() || monitor.Height != Height();
    PlaceAt(monitor);
    if (!resized) Resized();
}

void TForm::PlaceAt(const Rect& bounds) {
    if (bounds == bounds_) return;
    bool resized = bounds.Width != bounds_.Width || bounds.Height != bounds_.Height;
    bounds_ = bounds;
    if (visible_ && owner_.MainForm() == this) owner_.MainFormMoved();
    if (resized) Resized();
}

void TForm::Resized() {
    invalidated_.Take();
    InvalidateRect({0, 0, Width(), Height()});
    AnchorControls();
    if (OnResize) OnResize(this);
}

void TForm::InvalidateRect(const Rect& formArea) {
    invalidated_.Add(Intersect(formArea, {0, 0, Width(), Height()}));
}

// The buffer is made when it is first painted, at the size the window has then: a window that is
// resized several times before it shows, or never shows, holds none in between. A fresh buffer
// may cover another area than the one before, so the whole window is reported.
std::vector<Rect> TForm::PaintInvalidated() {
    if (DrawsOnSurface()) {
        buffer_ = Bitmap();
        return invalidated_.Take();
    }
    const Rect area = BufferArea();
    if (buffer_.Bounds() != area) {
        buffer_ = Bitmap::Uninitialized(area.Width, area.Height, area.Top);
        invalidated_.Take();
        Paint(buffer_, area);
        return {FormRect()};
    }
    std::vector<Rect> changed;
    for (const Rect& invalidated : invalidated_.Take())
        if (Rect part = Intersect(invalidated, area); !part.Empty())
            if (Rect repainted = Repaint(part); !repainted.Empty()) changed.push_back(repainted);
    return changed;
}

// A window whose own colour is its key shows nothing above its highest element or below its
// lowest: its buffer holds only the rows between, which for the page are a third of the window.
// Hidden elements count, so that showing one does not make a new buffer.
Rect TForm::BufferArea() const {
    if (!ShowsOnlyElements()) return FormRect();
    int top = Height(), bottom = 0;
    for (const TControl* control : Controls()) {
        Rect area = Intersect(control->ClippedFormRect(), FormRect());
        if (area.Empty()) continue;
        top = std::min(top, area.Top);
        bottom = std::max(bottom, area.Bottom());
    }
    return top < bottom ? Rect{0, top, Width(), bottom - top} : Rect{};
}

bool TForm::ShowsOnlyElements() const {
    LayerStyle style = Style();
    return style.Keyed && PixelOf(color_) == style.Key;
}

namespace {

// Widens the columns [left, right) to take in the pixels in which `row` differs from `old`. Only
// the columns outside them are searched, and those first by a quick comparison, since the next
// rows of a new text mostly differ within the columns already found.
void WidenToChanges(const Pixel* row, const Pixel* old, int width, int& left, int& right) {
    if (left > 0 && !std::equal(row, row + left, old))
        left = static_cast<int>(std::mismatch(row, row + left, old).first - row);
    if (right < width && !std::equal(row + right, row + width, old + right)) {
        const auto end = std::reverse_iterator(row + width);
        const auto last = std::mismatch(end, std::reverse_iterator(row + right),
                                        std::reverse_iterator(old + width))
                              .first;
        right = width - static_cast<int>(last - end);
    }
}

}  // namespace

// Repaints `area` of the buffer and returns the box around the pixels that changed, empty when
// none did: a marker hidden and shown again, or a text set and set back, changes nothing on the
// screen, and a new text in a wide field changes only the columns of the old and the new text,
// so only that box needs to be composed.
Rect TForm::Repaint(const Rect& area) {
    Bitmap before = Bitmap::Uninitialized(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y) {
        const Pixel* row = buffer_.Row(area.Top + y) + area.Left;
        std::copy(row, row + area.Width, before.Row(y));
    }
    Paint(buffer_, area);
    int left = area.Width, right = 0, top = area.Height, bottom = 0;
    for (int y = 0; y < area.Height; ++y) {
        const Pixel* row = buffer_.Row(area.Top + y) + area.Left;
        const Pixel* old = before.Row(y);
        if (std::equal(row, row + area.Width, old)) continue;
        top = std::min(top, y);
        bottom = y + 1;
        WidenToChanges(row, old, area.Width, left, right);
    }
    if (bottom == 0) return {};
    return {area.Left + left, area.Top + top, right - left, bottom - top};
}

bool TForm::DrawsOnSurface() const {
    LayerStyle style = Style();
    return owner_.MainForm() == this && !style.Keyed && !style.Blended;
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

std::vector<Rect> TForm::PartsShown(const Rect& formArea) const {
    if (!ShowsOnlyElements()) return {formArea};
    DirtyRegion parts;
    for (const TControl* control : Controls())
        if (control->Visible()) parts.Add(Intersect(formArea, control->ClippedFormRect()));
    return parts.Take();
}

bool TForm::LeftOutAt(Point formPoint) const {
    LayerStyle style = Style();
    if (!style.Keyed) return false;
    // Beyond its buffer the window shows only its own colour.
    if (!buffer_.Bounds().Contains(formPoint)) return ShowsOnlyElements();
    return buffer_.At(formPoint.X, formPoint.Y) == style.Key;
}

}  // namespace ui
