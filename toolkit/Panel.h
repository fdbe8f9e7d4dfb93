#pragma once
// A panel: a filled rectangle with a one-line caption, holding pictures of its own.
#include <string>

#include "gfx/Color.h"
#include "text/Text.h"
#include "toolkit/Control.h"

namespace ui {

class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment alignment);
    TBiDiMode BiDiMode() const { return bidiMode_; }
    void SetBiDiMode(TBiDiMode mode);

    // True while the pointer is over the panel or its pictures; only pointer input changes it.
    bool MouseInClient() const { return mouseInClient_; }
    void SetMouseInClient(bool inside) { mouseInClient_ = inside; }

    // Raised on every size change once the window has been shown, and when the panel first comes
    // onto the screen.
    TNotifyEvent OnResize;
    void Resize();

    void Paint(Bitmap& target, const Rect& clip) override;
    Rect OpaqueRect() const override { return ClippedFormRect(); }

protected:
    void Resized() override;

private:
    std::string caption_;
    TColor color_ = 0x00F0F0F0;  // the platform's face colour until a layout sets one
    TFont font_;
    TAlignment alignment_ = TAlignment::taCenter;
    TVerticalAlignment verticalAlignment_ = TVerticalAlignment::taVerticalCenter;
    TBiDiMode bidiMode_ = TBiDiMode::bdLeftToRight;
    bool mouseInClient_ = false;
};

}  // namespace ui
