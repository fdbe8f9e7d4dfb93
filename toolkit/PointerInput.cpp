#include "toolkit/PointerInput.h"

#include <utility>

#include "toolkit/Compositor.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace ui {

namespace {

Point ToForm(const TForm& form, Point desktop) {
    return {desktop.X - form.Left(), desktop.Y - form.Top()};
}

Rect DesktopRect(const TControl& control) {
    const TForm* form = control.Form();
    return control.FormRect().Offset(form->Left(), form->Top());
}

// Movement over a panel's pictures and labels counts as movement over the panel.
TPanel* PanelOf(TControl* control) {
    if (auto* panel = dynamic_cast<TPanel*>(control)) return panel;
    return control ? dynamic_cast<TPanel*>(control->Parent()) : nullptr;
}

}  // namespace

TControl* PointerInput::ControlAt(Point desktop) const {
    TForm* form = compositor_.FormAt(desktop);
    return form ? form->ControlAt(ToForm(*form, desktop)) : nullptr;
}

void PointerInput::Move(Point desktop) {
    // Whether a window's pixel is left out is read from its buffer: what the handlers changed
    // since the last repaint must be painted before the pointer is routed.
    compositor_.RepaintForms();
    TPanel* over = PanelOf(ControlAt(desktop));
    // While an element holds the pointer, no other panel hears it.
    if (captured_ && over != PanelOf(captured_)) over = nullptr;
    Hover(over);
}

void PointerInput::Press(Point desktop, bool doubleClick) {
    Move(desktop);
    captured_ = ControlAt(desktop);
    capturedByDoubleClick_ = doubleClick;
    if (captured_) captured_->MouseDown();
}

void PointerInput::Release(Point desktop) {
    TControl* pressed = std::exchange(captured_, nullptr);
    if (pressed && !capturedByDoubleClick_ && DesktopRect(*pressed).Contains(desktop))
        pressed->Click();
    if (pressed) pressed->MouseUp();
    Move(desktop);
}

void PointerInput::Leave() { Hover(nullptr); }

void PointerInput::Forget(const TForm* form) {
    if (captured_ && captured_->Form() == form) std::exchange(captured_, nullptr)->MouseUp();
    if (hovered_ && hovered_->Form() == form) Hover(nullptr);
}

void PointerInput::Hover(TPanel* panel) {
    if (panel == hovered_) return;
    if (hovered_) hovered_->SetMouseInClient(false);
    hovered_ = panel;
    if (hovered_) hovered_->SetMouseInClient(true);
}

}  // namespace ui
