#pragma once
// The compositor: the shown windows in their stacking order, composed onto one surface. It
// keeps which parts of the surface must be composed anew, and answers which window shows the
// pixel under a point. It knows nothing of events, timers or the platform: the application tells
// it what was shown, hidden or moved, and gives it the surface to compose on.
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Compose.h"
#include "gfx/DirtyRegion.h"
#include "gfx/Geometry.h"

namespace ui {

class TForm;

class Compositor {
public:
    // The surface lies where `form` lies on the desktop, and is as large.
    void SetSurfaceForm(const TForm* form) { surfaceForm_ = form; }

    // Stacks a window that was shown: always-on-top windows stay above the others, and a window
    // shown last lies on top of its kind.
    void Raise(TForm* form);
    void Remove(const TForm* form);
    // The shown windows, bottom to top.
    const std::vector<TForm*>& Stack() const { return stack_; }

    // The window under a desktop point: the topmost shown one whose pixel there is not left out.
    // It reads the windows' buffers as they were last repainted.
    TForm* FormAt(Point desktop) const;

    // Marks an area of the desktop to be composed anew.
    void Invalidate(const Rect& desktopArea);
    // Repaints what was invalidated in the shown windows' buffers, which composing and
    // hit-testing read; the parts whose pixels changed are to be composed anew.
    void RepaintForms();
    // The parts of the surface to be composed now (surface coordinates): what was invalidated,
    // and where windows came, went, moved or changed places since the last call.
    std::vector<Rect> TakeChanged();
    // Composes `areas` of the surface from the windows, bottom to top.
    void Compose(Bitmap& surface, const std::vector<Rect>& areas) const;

private:
    // One shown window as it lies on the surface.
    struct Layer {
        TForm* Form = nullptr;
        Rect Area;  // surface coordinates
        LayerStyle Style;
        friend bool operator==(const Layer&, const Layer&) = default;
    };
    std::vector<Layer> Layers() const;
    void InvalidateRestacked();
    std::vector<TForm*> KeptLayers(const std::vector<Layer>& from, const std::vector<Layer>& other);
    void InvalidateSurfaceArea(const Rect& surfaceArea);
    Point SurfaceOrigin() const;
    // Where a window's buffer lies on the surface.
    Rect SurfaceRect(const TForm& form) const;
    bool LowestWindowCovers(const Rect& area) const;
    void ComposeArea(Bitmap& surface, const Rect& area) const;

    const TForm* surfaceForm_ = nullptr;
    std::vector<TForm*> stack_;    // shown windows, bottom to top
    std::vector<Layer> composed_;  // the layers as the surface shows them
    DirtyRegion invalidated_;
};

}  // namespace ui
