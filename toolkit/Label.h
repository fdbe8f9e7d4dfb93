#pragma once
// A label: one line of text on its parent, sizing itself to the text.
#include <string>

#include "gfx/Color.h"
#include "text/Text.h"
#include "toolkit/Control.h"

namespace ui {

class TLabel : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode mode);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // Takes the size of the caption; a right-to-left label keeps its right edge, any other its
    // left edge.
    void AdjustSize();

    void Paint(Bitmap& target, const Rect& clip) override;

private:
    std::string caption_;
    TFont font_;
    TColor color_ = clBlack;
    bool autoSize_ = true;
    bool transparent_ = false;
    TBiDiMode bidiMode_ = TBiDiMode::bdLeftToRight;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace ui
