#include "toolkit/Panel.h"

#include "toolkit/Change.h"
#include "toolkit/Form.h"

namespace ui {

void TPanel::SetCaption(const std::string& caption) {
    if (Change(caption_, caption)) Invalidate();
}

void TPanel::SetColor(TColor color) {
    if (Change(color_, color)) Invalidate();
}

void TPanel::SetFont(const TFont& font) {
    if (Change(font_, font)) Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
    if (Change(alignment_, alignment)) Invalidate();
}

void TPanel::SetVerticalAlignment(TVerticalAlignment alignment) {
    if (Change(verticalAlignment_, alignment)) Invalidate();
}

void TPanel::SetBiDiMode(TBiDiMode mode) {
    if (Change(bidiMode_, mode)) Invalidate();
}

void TPanel::Resize() {
    if (OnResize) OnResize(this);
}

void TPanel::Resized() {
    AnchorControls();
    if (Form() && Form()->HasBeenShown()) Resize();
}

void TPanel::Paint(Bitmap& target, const Rect& clip) {
    Rect area = FormRect();
    target.Fill(clip, PixelOf(color_));
    DrawCaption(target, clip, area, font_, caption_, alignment_, verticalAlignment_, bidiMode_);
    PaintControls(target, clip);
}

}  // namespace ui
