/*
 * Places elements, reports what must be repainted, paints children and finds the element under a
 * point. Bounds are relative to the parent, and walking up the parents turns them into window
 * coordinates, which invalidating, painting and hit-testing share. A change of bounds or
 * visibility only marks areas in the window; pixels are drawn later, when the window paints its
 * background and then its children. Bounds set by the program renew the anchor reference, while
 * bounds that follow from anchoring keep it.
 */
#include "toolkit/Control.h"

#include <algorithm>
#include <utility>

#include "toolkit/Form.h"

namespace ui {

// Registers with the parent at once, so creation order becomes stacking order. The parent only
// stores the pointer, as the derived part of the element does not exist yet.
TControl::TControl(TWinControl* parent, std::string name)
    : name_(std::move(name)), parent_(parent), form_(parent ? parent->Form() : nullptr) {
    if (parent_) parent_->InsertControl(this);
}

TControl::TControl(std::string name, TForm* window)
    : name_(std::move(name)), parent_(nullptr), form_(window) {}

void TControl::SetBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    PlaceAt(bounds);
    TakeAnchorReference();
}

void TControl::PlaceAt(const Rect& bounds) {
    if (bounds == bounds_) return;
    bool resized = bounds.Width != bounds_.Width || bounds.Height != bounds_.Height;
    // Marks the old area while bounds_ still holds it; the call after the assignment marks the new
    // one. Without the first, a moved element would leave its old pixels behind.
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
    // Goes to the window directly, since Invalidate() drops areas of elements that are not showing
    // and a hidden element would stay on the screen.
    if (TForm* form = Form()) form->InvalidateRect(ClippedFormRect());
}

bool TControl::Showing() const {
    // The walk ends before the window, whose own flag is not read: changes in a hidden window are
    // still collected for when it is shown.
    for (const TControl* c = this; c && c->parent_; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Rect TControl::FormRect() const {
    Rect r = bounds_;
    // Stops before the window, whose Left and Top are desktop coordinates. An element at (5, 5) on
    // a panel at (10, 20) gives (15, 25).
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

void TControl::MouseDown() {
    if (OnMouseDown) OnMouseDown(this);
}

void TControl::MouseUp() {
    if (OnMouseUp) OnMouseUp(this);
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
    // PlaceAt rather than SetBounds, so that the reference survives the parent's resize.
    PlaceAt({x.Position, y.Position, x.Size, y.Size});
}

void TControl::Invalidate() { Invalidate(ClippedFormRect()); }

void TControl::Invalidate(const Rect& formArea) {
    if (TForm* form = Form(); form && Showing())
        form->InvalidateRect(Intersect(formArea, ClippedFormRect()));
}

TControl* TWinControl::ControlAt(Point formPoint) {
    if (!Visible() || !FormRect().Contains(formPoint)) return nullptr;
    // The reverse of the order in PaintControls, so what was painted last is hit first.
    for (bool windowed : {true, false}) {
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
            if ((*it)->IsWindowed() != windowed) continue;
            if (TControl* hit = (*it)->ControlAt(formPoint)) return hit;
        }
    }
    return this;
}

namespace {

// Fills the part of `area` that none of `covers` (each inside `area`) holds, band by band: within
// a band between two consecutive top or bottom edges, each cover spans the band or misses it.
void FillUncovered(Bitmap& target, const Rect& area, const std::vector<Rect>& covers, Pixel pixel) {
    // With an area of 10 x 10 at (0, 0) and a cover {2, 3, 4, 5}, the edges are 0, 3, 8 and 10.
    // The first and last bands are filled whole, the middle one from 0 to 2 and from 6 to 10.
    std::vector<int> edges{area.Top, area.Bottom()};
    for (const Rect& cover : covers) edges.insert(edges.end(), {cover.Top, cover.Bottom()});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], height = edges[band + 1] - top;
        spans.clear();
        for (const Rect& cover : covers)
            if (cover.Top <= top && cover.Bottom() > top)
                spans.emplace_back(cover.Left, cover.Right());
        std::sort(spans.begin(), spans.end());
        int x = area.Left;
        for (auto [left, right] : spans) {
            if (left > x) target.Fill({x, top, left - x, height}, pixel);
            // A span may end inside an earlier one: after 0 to 8, a span 2 to 5 must not pull x
            // back.
            x = std::max(x, right);
        }
        if (x < area.Right()) target.Fill({x, top, area.Right() - x, height}, pixel);
    }
}

}  // namespace

// Skipped parts keep their old pixels until the children paint, so PaintControls must follow with
// the same clip.
void TWinControl::PaintBackground(Bitmap& target, const Rect& clip, Pixel background) const {
    std::vector<Rect> covers;
    for (const TControl* control : controls_) {
        if (!control->Visible()) continue;
        Rect opaque = Intersect(control->OpaqueRect(), clip);
        if (!opaque.Empty()) covers.push_back(opaque);
    }
    FillUncovered(target, clip, covers, background);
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
