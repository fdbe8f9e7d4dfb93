#pragma once
// A picture element: shows one picture at its own size or scaled into the element. A picture
// decoded smaller than its own size is decoded again when the element must draw it larger.
#include <memory>

#include "pictures/Picture.h"
#include "toolkit/Control.h"

namespace ui {

class TImage : public TControl {
public:
    using TControl::TControl;

    const std::shared_ptr<const TGraphic>& Picture() const { return picture_; }
    void SetPicture(const std::shared_ptr<const TGraphic>& picture);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Where a stretched picture lands, in the element's own coordinates.
    Rect DestinationRect() const;

    void Paint(Bitmap& target, const Rect& clip) override;
    // A stretched picture that is not transparent covers its destination.
    Rect OpaqueRect() const override;

private:
    void AdjustSize();
    void KeepDecodedFor(Size drawn);

    std::shared_ptr<const TGraphic> picture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

}  // namespace ui
