#pragma once
// Elements: everything that lies on a window. A TControl has a parent, bounds relative to the
// parent's client area, anchors and a visibility flag; a TWinControl also holds children.
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "toolkit/Anchors.h"
#include "toolkit/Object.h"

namespace ui {

class TForm;
class TWinControl;

class TControl : public TObject {
public:
    TControl(TWinControl* parent, std::string name);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    TWinControl* Parent() const { return parent_; }
    // The window that holds the element (for a window, itself).
    TForm* Form() const { return form_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const Rect& BoundsRect() const { return bounds_; }
    // Setting a bound by the program: the element takes a new anchor reference.
    void SetLeft(int value) { SetBounds({value, Top(), Width(), Height()}); }
    void SetTop(int value) { SetBounds({Left(), value, Width(), Height()}); }
    void SetWidth(int value) { SetBounds({Left(), Top(), value, Height()}); }
    void SetHeight(int value) { SetBounds({Left(), Top(), Width(), value}); }
    void SetBounds(const Rect& bounds);

    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Visible, and so are all the panels it lies on.
    bool Showing() const;

    // Bounds in the window's client coordinates, and the part of them that the parents let show.
    virtual Rect FormRect() const;
    Rect ClippedFormRect() const;

    // Raised on a press and release inside the element, with the element as Sender.
    TNotifyEvent OnClick;
    void Click();
    // Raised when a press on the element begins, and when it ends: at the release, wherever the
    // pointer is then, or when the element's window is hidden while it holds the pointer.
    TNotifyEvent OnMouseDown;
    TNotifyEvent OnMouseUp;
    void MouseDown();
    void MouseUp();

    // Panels lie above the labels and pictures of the same parent.
    virtual bool IsWindowed() const { return false; }
    // Draws the element into its window's buffer; `clip` is in window coordinates.
    virtual void Paint(Bitmap& target, const Rect& clip) = 0;
    // The topmost visible element at a point in window coordinates, or nothing.
    virtual TControl* ControlAt(Point formPoint);
    // The part of the element, in window coordinates, that its painting covers with opaque
    // pixels; what lies beneath there need not be painted.
    virtual Rect OpaqueRect() const { return {}; }

    // Anchoring: the reference is the parent's client size now and the element's own bounds;
    // applying it follows a parent whose client size has become width x height.
    void TakeAnchorReference(int parentWidth, int parentHeight);
    void TakeAnchorReference();
    void ApplyAnchors(int parentWidth, int parentHeight);

    // Asks for a repaint of the element's area, or of the part `formArea` of it.
    void Invalidate();
    void Invalidate(const Rect& formArea);

protected:
    // A window: it lies on no parent and holds itself.
    TControl(std::string name, TForm* window);
    // Moves and resizes without a new anchor reference (anchoring and auto-sizing use it).
    virtual void PlaceAt(const Rect& bounds);
    // The element's size changed.
    virtual void Resized() {}
    Rect bounds_;
    bool visible_ = true;

private:
    std::string name_;
    TWinControl* parent_;
    TForm* form_;
    TAnchors anchors_ = akLeftTop;
    AxisReference horizontal_;
    AxisReference vertical_;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;

    const std::vector<TControl*>& Controls() const { return controls_; }
    void InsertControl(TControl* control) { controls_.push_back(control); }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    bool IsWindowed() const override { return true; }
    TControl* ControlAt(Point formPoint) override;

protected:
    // Fills `clip` with the background, except where children paint opaque pixels anyway (the
    // background picture over the window's black, the panels of a page over its key colour).
    void PaintBackground(Bitmap& target, const Rect& clip, Pixel background) const;
    // Children in stacking order: labels and pictures first, then panels, each in creation order.
    void PaintControls(Bitmap& target, const Rect& clip);
    // A new client size places every anchored child anew.
    void AnchorControls();

private:
    std::vector<TControl*> controls_;
};

}  // namespace ui
