#include "toolkit/Image.h"

#include <cassert>
#include <utility>

#include "toolkit/Change.h"

namespace ui {

void TImage::SetPicture(const std::shared_ptr<const TGraphic>& picture) {
    if (!Change(picture_, picture)) return;
    AdjustSize();
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
    if (Change(autoSize_, autoSize)) AdjustSize();
}

void TImage::SetStretch(bool stretch) {
    if (Change(stretch_, stretch)) Invalidate();
}

void TImage::SetProportional(bool proportional) {
    if (Change(proportional_, proportional)) Invalidate();
}

void TImage::SetCenter(bool center) {
    if (Change(center_, center)) Invalidate();
}

void TImage::SetTransparent(bool transparent) {
    if (Change(transparent_, transparent)) Invalidate();
}

void TImage::AdjustSize() {
    if (!autoSize_ || !picture_) return;
    Rect bounds{Left(), Top(), picture_->Width(), picture_->Height()};
    if (bounds == bounds_) return;
    PlaceAt(bounds);
    TakeAnchorReference();
}

Rect TImage::DestinationRect() const {
    Rect whole{0, 0, Width(), Height()};
    if (!picture_ || !proportional_) return whole;
    Rect fit = ProportionalDestination(picture_->Width(), picture_->Height(), Width(), Height());
    return center_ ? fit : Rect{0, 0, fit.Width, fit.Height};
}

Rect TImage::OpaqueRect() const {
    if (!picture_ || !stretch_ || transparent_ || picture_->Pixels().Width() == 0) return {};
    Rect area = FormRect();
    return Intersect(DestinationRect().Offset(area.Left, area.Top), ClippedFormRect());
}

void TImage::Paint(Bitmap& target, const Rect& clip) {
    Rect area = FormRect();
    // The window clips to the element and to its buffer before it asks for a painting.
    assert(target.Holds(clip) && Intersect(clip, area) == clip);
    if (!picture_) return;
    if (stretch_) {
        Rect destination = DestinationRect().Offset(area.Left, area.Top);
        KeepDecodedFor({destination.Width, destination.Height});
        DrawStretched(target, clip, destination, picture_->Pixels());
    } else {
        KeepDecodedFor({picture_->Width(), picture_->Height()});
        DrawGraphic(target, clip, {area.Left, area.Top}, *picture_, transparent_);
    }
}

// A picture decoded for a smaller screen is decoded again once it is drawn larger, as after a
// change to a larger monitor. It was decoded from the same data before, so only a lack of memory
// can fail here; the smaller pixels are then drawn enlarged.
void TImage::KeepDecodedFor(Size drawn) {
    if (picture_->Covers(drawn)) return;
    Loaded<std::shared_ptr<const TGraphic>> larger = picture_->DecodedFor(drawn);
    if (larger) picture_ = std::move(*larger.Value);
}

}  // namespace ui
