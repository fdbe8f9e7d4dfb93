/*
 * Holds a label's text and look, and fits its bounds to the caption. Each setter acts only when
 * Change reports a difference: what alters the measured size goes through AdjustSize before
 * Invalidate, while colour, transparency and alignment only repaint.
 */
#include "toolkit/Label.h"

#include "toolkit/Change.h"

namespace ui {

void TLabel::SetCaption(const std::string& caption) {
    if (!Change(caption_, caption)) return;
    AdjustSize();
    Invalidate();
}

void TLabel::SetFont(const TFont& font) {
    if (!Change(font_, font)) return;
    AdjustSize();
    Invalidate();
}

void TLabel::SetColor(TColor color) {
    if (Change(color_, color)) Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    // Switching it off leaves the bounds as they are, since AdjustSize then returns at once.
    if (Change(autoSize_, autoSize)) AdjustSize();
}

void TLabel::SetTransparent(bool transparent) {
    if (Change(transparent_, transparent)) Invalidate();
}

void TLabel::SetBiDiMode(TBiDiMode mode) {
    if (!Change(bidiMode_, mode)) return;
    AdjustSize();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (Change(alignment_, alignment)) Invalidate();
}

void TLabel::AdjustSize() {
    if (!autoSize_) return;
    // Measured in the order it is drawn in: tab stops fall differently in the other order.
    TextSize size = MeasureCaption(font_, caption_, bidiMode_);
    // With Left 100, Width 80 and a new text width of 50, right-to-left gives 100 + 80 - 50 = 130,
    // so the right edge stays at 180.
    int left = bidiMode_ == TBiDiMode::bdRightToLeft ? Left() + Width() - size.Width : Left();
    Rect bounds{left, Top(), size.Width, size.Height};
    if (bounds == bounds_) return;
    PlaceAt(bounds);
    TakeAnchorReference();
}

void TLabel::Paint(Bitmap& target, const Rect& clip) {
    if (!transparent_) target.Fill(clip, PixelOf(color_));
    // Right-to-left text is drawn right-aligned by DrawCaption, whatever the alignment says.
    DrawCaption(target, clip, FormRect(), font_, caption_, alignment_,
                TVerticalAlignment::taAlignTop, bidiMode_);
}

}  // namespace ui
