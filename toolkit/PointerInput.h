#pragma once
// Routing of pointer input to windows and elements: the press goes to the topmost element under
// the pointer, which then hears the pointer until the release (its press begins and ends, and a
// release inside it is a click); panels learn whether the pointer is over them. The compositor
// tells which window shows the pixel under the pointer.
#include "gfx/Geometry.h"

namespace ui {

class Compositor;
class TControl;
class TForm;
class TPanel;

class PointerInput {
public:
    explicit PointerInput(Compositor& compositor) : compositor_(compositor) {}

    void Move(Point desktop);
    void Press(Point desktop, bool doubleClick);
    void Release(Point desktop);
    void Leave();
    // A hidden window lets go of the pointer: the press on its element ends.
    void Forget(const TForm* form);

private:
    TControl* ControlAt(Point desktop) const;
    void Hover(TPanel* panel);

    Compositor& compositor_;
    TControl* captured_ = nullptr;
    bool capturedByDoubleClick_ = false;
    TPanel* hovered_ = nullptr;
};

}  // namespace ui
