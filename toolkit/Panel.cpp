#include "toolkit/Panel.h"

#include "toolkit/Change.h"
#include "toolkit/Form.h"

namespace ui {

// Only the glyphs that differ are drawn anew: a clock's next second repaints its last digit, and
// no more is composed and sent to the screen.
void TPanel::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    if (Showing())
        Invalidate(CaptionChange(FormRect(), font_, caption_, caption, alignment_,
                                 verticalAlignment_, bidiMode_));
    caption_ = caption;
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
