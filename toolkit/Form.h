#pragma once
// A window. Every window has its own buffer, drawn in full; the application composes the shown
// windows onto the one surface.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/Compose.h"
#include "gfx/DirtyRegion.h"
#include "text/Text.h"
#include "toolkit/Control.h"

namespace ui {

class TApplication;

enum class TBorderStyle { bsNone, bsSizeable };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TWindowState { wsNormal, wsMaximized };

class TForm : public TWinControl {
public:
    // A window belongs to the application that made it: it tells that application when it is
    // shown, hidden or moved, and its events run there. Nothing global is asked.
    TForm(TApplication& owner, std::string name);
    ~TForm() override;

    TApplication& Owner() const { return owner_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on);
    int AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value);
    bool TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(bool on);
    TColor TransparentColorValue() const { return transparentColorValue_; }
    void SetTransparentColorValue(TColor value);
    // The window font draws nothing; resolution scaling measures it.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }

    // Takes the rectangle of the monitor the window lies on, as a maximized window does when it
    // is shown; again when that monitor has changed.
    void Maximize();
    // Showing and hiding. Showing a shown window or hiding a hidden one does nothing.
    void SetVisible(bool visible) override;
    void Show();
    void Hide();
    // The main window ends the program; any other window hides.
    void Close();
    bool HasBeenShown() const { return hasBeenShown_; }

    // The window owns its elements and timers and finds them by name.
    template <class T>
    T* Own(std::unique_ptr<T> component, std::string name) {
        T* owned = component.get();
        components_.emplace_back(std::move(name), std::move(component));
        return owned;
    }
    // The component of that name and kind; an error when there is none.
    TObject* FindComponent(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return CheckedKind<T>(FindComponent(name), name);
    }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnResize;
    // Runs OnCreate once the window and its elements exist.
    void DoCreate();

    // The window's buffer, its parts waiting for a repaint, and how it lies over what is beneath.
    // The buffer holds the rows of the window that can show anything (Bounds() tells which).
    const Bitmap& Buffer() const { return buffer_; }
    void InvalidateRect(const Rect& formArea);
    // Repaints what was invalidated and returns the parts in which pixels changed (window
    // coordinates).
    std::vector<Rect> PaintInvalidated();
    // The main window is the surface's lowest layer, and the surface's coordinates are its own:
    // when it is opaque it draws straight onto the surface and keeps no buffer.
    bool DrawsOnSurface() const;
    LayerStyle Style() const;
    // The parts of `formArea` where the window may show pixels, apart from one another: a window
    // whose own colour is its key shows only what its elements paint.
    std::vector<Rect> PartsShown(const Rect& formArea) const;
    // True where the window's pixel is left out: keyed and exactly the key colour.
    bool LeftOutAt(Point formPoint) const;

    Rect FormRect() const override { return {0, 0, Width(), Height()}; }
    void Paint(Bitmap& target, const Rect& clip) override;

protected:
    void PlaceAt(const Rect& bounds) override;
    void Resized() override;

private:
    template <class T>
    static T* CheckedKind(TObject* component, std::string_view name) {
        if (auto* found = dynamic_cast<T*>(component)) return found;
        throw std::logic_error("element " + std::string(name) + " is of another kind");
    }
    void BringPanelsOnScreen(TWinControl& parent);
    Rect Repaint(const Rect& area);
    // The part of the window that its buffer holds.
    Rect BufferArea() const;
    // True when the window's own colour is its key: it shows only what its elements paint.
    bool ShowsOnlyElements() const;

    TApplication& owner_;
    std::string caption_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TWindowState windowState_ = TWindowState::wsNormal;
    TColor color_ = 0x00F0F0F0;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool transparentColor_ = false;
    TColor transparentColorValue_ = clBlack;
    TFont font_;
    bool hasBeenShown_ = false;
    Bitmap buffer_;
    DirtyRegion invalidated_;
    std::vector<std::pair<std::string, std::unique_ptr<TObject>>> components_;
};

}  // namespace ui
