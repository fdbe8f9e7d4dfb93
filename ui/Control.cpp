/*
 * Places, hit-tests and paints a tree of controls inside one form. Bounds are relative to the
 * parent, while painting, hit-testing and invalidation use form coordinates, which FormRect
 * derives by walking up the parents. A change of bounds or visibility only marks areas on the
 * form; drawing comes later through PaintControls. When a parent's size changes, AnchorControls
 * places each child anew against the reference that SetBounds or SetAnchors took.
 */
#include "ui/Control.h"

#include "ui/Form.h"

namespace ui {

TControl::TControl(TWinControl* parent, std::string name)
    : name_(std::move(name)), parent_(parent) {
    if (parent_) parent_->InsertControl(this);
}

TForm* TControl::Form() const { return parent_ ? parent_->Form() : nullptr; }

// Placing from outside also renews the anchor reference. ApplyAnchors calls PlaceAt alone, so a
// parent's resize leaves the reference as it was.
void TControl::SetBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    PlaceAt(bounds);
    TakeAnchorReference();
}

void TControl::PlaceAt(const Rect& bounds) {
    if (bounds == bounds_) return;
    bool resized = bounds.Width != bounds_.Width || bounds.Height != bounds_.Height;
    // Marks the old area while bounds_ still holds it; the second call marks the new one. Without
    // the first, the control's image would stay where it was.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
    if (resized) Resized();
}

void TControl::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_) return;
    anchors_ = anchors;
    TakeAnchorReference();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // Invalidate would do nothing for a control just hidden, since Showing is then false, so the
    // area is marked directly.
    if (TForm* form = Form()) form->InvalidateRect(ClippedFormRect());
}

bool TControl::Showing() const {
    for (const TControl* c = this; c && c->parent_; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Rect TControl::FormRect() const {
    Rect r = bounds_;
    // Leaves out the topmost parent, whose position is not part of form coordinates: a control at
    // (5, 5) in a panel at (10, 20) on the form gives (15, 25).
    for (const TWinControl* p = parent_; p && p->Parent(); p = p->Parent())
        r = r.Offset(p->Left(), p->Top());
    return r;
}

Rect TControl::ClippedFormRect() const {
    Rect r = FormRect();
    for (const TWinControl* p = parent_; p && p->Parent(); p = p->Parent())
        r = Intersect(r, p->FormRect());
    return r;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

TControl* TControl::ControlAt(Point formPoint) {
    return Visible() && FormRect().Contains(formPoint) ? this : nullptr;
}

void TControl::TakeAnchorReference(int parentWidth, int parentHeight) {
    horizontal_ = TakeAxisReference(anchors_ & akLeft, anchors_ & akRight,
                                    {bounds_.Left, bounds_.Width}, parentWidth);
    vertical_ = TakeAxisReference(anchors_ & akTop, anchors_ & akBottom,
                                  {bounds_.Top, bounds_.Height}, parentHeight);
}

void TControl::TakeAnchorReference() {
    if (parent_) TakeAnchorReference(parent_->ClientWidth(), parent_->ClientHeight());
}

void TControl::ApplyAnchors(int parentWidth, int parentHeight) {
    if (anchors_ == akLeftTop) return;
    AxisPlacement x = AnchorAxis(anchors_ & akLeft, anchors_ & akRight,
                                 {bounds_.Left, bounds_.Width}, horizontal_, parentWidth);
    AxisPlacement y = AnchorAxis(anchors_ & akTop, anchors_ & akBottom,
                                 {bounds_.Top, bounds_.Height}, vertical_, parentHeight);
    PlaceAt({x.Position, y.Position, x.Size, y.Size});
}

void TControl::Invalidate() {
    if (TForm* form = Form(); form && Showing()) form->InvalidateRect(ClippedFormRect());
}

TControl* TWinControl::ControlAt(Point formPoint) {
    if (!Visible() || !FormRect().Contains(formPoint)) return nullptr;
    // Runs in the reverse of PaintControls' order, windowed children first and the last of each
    // kind before the others, so the first hit is the topmost.
    for (bool windowed : {true, false}) {
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            if ((*it)->IsWindowed() != windowed) continue;
            if (TControl* hit = (*it)->ControlAt(formPoint)) return hit;
        }
    }
    return this;
}

namespace {

int AreaOf(const Rect& r) { return r.Empty() ? 0 : r.Width * r.Height; }

// Fills `area` but for `hole`, which lies inside it: the bands above and below the hole, and
// those left and right of it.
void FillAround(Bitmap& target, const Rect& area, const Rect& hole, Pixel pixel) {
    if (hole.Empty()) {
        target.Fill(area, pixel);
        return;
    }
    // For an area of 100 x 100 at (0, 0) and a hole of 40 x 50 at (20, 30), the bands are 100 x
    // 30, 100 x 20, 20 x 50 and 40 x 50: 8000 pixels, each filled once.
    target.Fill({area.Left, area.Top, area.Width, hole.Top - area.Top}, pixel);
    target.Fill({area.Left, hole.Bottom(), area.Width, area.Bottom() - hole.Bottom()}, pixel);
    target.Fill({area.Left, hole.Top, hole.Left - area.Left, hole.Height}, pixel);
    target.Fill({hole.Right(), hole.Top, area.Right() - hole.Right(), hole.Height}, pixel);
}

}  // namespace

// Spares only the largest opaque rectangle among the visible children. Those pixels get no
// background, so that child must paint them all.
void TWinControl::PaintBackground(Bitmap& target, const Rect& clip, Pixel background) const {
    Rect covered;
    for (const TControl* control : controls_) {
        if (!control->Visible()) continue;
        Rect opaque = Intersect(control->OpaqueRect(), clip);
        if (AreaOf(opaque) > AreaOf(covered)) covered = opaque;
    }
    FillAround(target, clip, covered, background);
}

void TWinControl::PaintControls(Bitmap& target, const Rect& clip) {
    for (bool windowed : {false, true}) {
        for (TControl* control : controls_) {
            if (control->IsWindowed() != windowed || !control->Visible()) continue;
            Rect area = Intersect(clip, control->FormRect());
            if (!area.Empty()) control->Paint(target, area);
        }
    }
}

void TWinControl::AnchorControls() {
    for (TControl* control : controls_) control->ApplyAnchors(ClientWidth(), ClientHeight());
}

}  // namespace ui
