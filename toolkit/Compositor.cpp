#include "toolkit/Compositor.h"

#include <algorithm>

#include "toolkit/Form.h"

namespace ui {

namespace {

bool StaysOnTop(const TForm* form) { return form->FormStyle() == TFormStyle::fsStayOnTop; }

}  // namespace

void Compositor::Raise(TForm* form) {
    std::erase(stack_, form);
    auto above =
        StaysOnTop(form) ? stack_.end() : std::find_if(stack_.begin(), stack_.end(), StaysOnTop);
    stack_.insert(above, form);
}

void Compositor::Remove(const TForm* form) { std::erase(stack_, form); }

TForm* Compositor::FormAt(Point desktop) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        TForm* form = *it;
        Point local{desktop.X - form->Left(), desktop.Y - form->Top()};
        if (form->FormRect().Contains(local) && !form->LeftOutAt(local)) return form;
    }
    return nullptr;
}

Point Compositor::SurfaceOrigin() const {
    return surfaceForm_ ? Point{surfaceForm_->Left(), surfaceForm_->Top()} : Point{};
}

void Compositor::Invalidate(const Rect& desktopArea) {
    Point origin = SurfaceOrigin();
    InvalidateSurfaceArea(desktopArea.Offset(-origin.X, -origin.Y));
}

void Compositor::InvalidateSurfaceArea(const Rect& surfaceArea) {
    Rect surface =
        surfaceForm_ ? Rect{0, 0, surfaceForm_->Width(), surfaceForm_->Height()} : Rect{};
    invalidated_.Add(Intersect(surfaceArea, surface));
}

void Compositor::RepaintForms() {
    for (TForm* form : stack_)
        for (const Rect& area : form->PaintInvalidated())
            Invalidate(area.Offset(form->Left(), form->Top()));
}

std::vector<Rect> Compositor::TakeChanged() {
    InvalidateRestacked();
    return invalidated_.Take();
}

std::vector<Compositor::Layer> Compositor::Layers() const {
    std::vector<Layer> layers;
    for (TForm* form : stack_) layers.push_back({form, SurfaceRect(*form), form->Style()});
    return layers;
}

// A window hidden and shown again in the same place changes no pixel; only the areas of the
// windows that came, went, moved, changed their style or changed places with another must be
// composed anew. A pixel's colour follows from the windows over it, in their order: where no
// window over it came, went or took another place among the rest, it stays.
void Compositor::InvalidateRestacked() {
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
std::vector<TForm*> Compositor::KeptLayers(const std::vector<Layer>& from,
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

Rect Compositor::SurfaceRect(const TForm& form) const {
    Point origin = SurfaceOrigin();
    return {form.Left() - origin.X, form.Top() - origin.Y, form.Width(), form.Height()};
}

// Composing starts from black, unless the lowest window draws on the surface and covers the area.
bool Compositor::LowestWindowCovers(const Rect& area) const {
    return !stack_.empty() && stack_.front()->DrawsOnSurface() &&
           Intersect(area, SurfaceRect(*stack_.front())) == area;
}

// A surface may be smaller than the main window for a while (a compositor that has not yet
// given the window its new size): what lies beyond it is left out.
void Compositor::Compose(Bitmap& surface, const std::vector<Rect>& areas) const {
    for (const Rect& area : areas) {
        const Rect part = Intersect(area, surface.Bounds());
        if (!part.Empty()) ComposeArea(surface, part);
    }
}

void Compositor::ComposeArea(Bitmap& surface, const Rect& area) const {
    if (!LowestWindowCovers(area)) surface.Fill(area, 0);
    for (TForm* form : stack_) {
        Rect layer = SurfaceRect(*form);
        Rect part = Intersect(area, layer);
        if (part.Empty()) continue;
        if (form->DrawsOnSurface()) {
            form->Paint(surface, part);
            continue;
        }
        // Composing reads every pixel of the layer; the parts that can only be left out need
        // not be read.
        for (const Rect& shown : form->PartsShown(part.Offset(-layer.Left, -layer.Top)))
            ComposeLayer(surface, shown.Offset(layer.Left, layer.Top), form->Buffer(),
                         {layer.Left, layer.Top}, form->Style());
    }
}

}  // namespace ui
