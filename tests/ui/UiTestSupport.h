#pragma once
// Looking at the console's screens the way a user does: where a window or element lies on the
// desktop, and where the composed frame shows something else than what is expected there.
#include <filesystem>
#include <string_view>
#include <vector>

#include "gfx/Compose.h"
#include "screens/Palette.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"
#include "tests/support/Console.h"
#include "tests/support/InkRuns.h"

namespace ui_test {

using ui::Bitmap;
using ui::Point;
using ui::Rect;

// The screens in the order they are created.
inline std::vector<ui::TForm*> AllForms() {
    return {screens::FormBack, screens::FormTop, screens::FormBottom, screens::FormLeft,
            screens::FormSystem};
}

inline ui::TForm* FormNamed(std::string_view name) {
    for (ui::TForm* form : AllForms())
        if (form->Name() == name) return form;
    return nullptr;
}

// An element's rectangle on the desktop (and on the frame, whose origin the first monitor's is,
// at 0, 0 in these tests).
inline Rect DesktopRect(const ui::TControl& control) {
    const ui::TForm* form = control.Form();
    return control.FormRect().Offset(form->Left(), form->Top());
}

inline Point Inside(const Rect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy}; }
inline Point Middle(const Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }

// The smallest rectangle holding every pixel where two pictures differ.
inline Rect Difference(const Bitmap& a, const Bitmap& b) {
    Rect differing;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) differing = ui::Union(differing, {x, y, 1, 1});
    return differing;
}

// What a translucent window shows where it is filled with `fill`: the fill laid over what was
// beneath it at `alpha`.
struct Overlay {
    const Bitmap& Frame;
    const Bitmap& Beneath;
    ui::TColor Fill;
    std::uint32_t Alpha = 200;

    bool IsFill(int x, int y) const {
        return Frame.At(x, y) == ui::BlendPixel(ui::PixelOf(Fill), Beneath.At(x, y), Alpha);
    }
    auto IsInk() const {
        return [this](int x, int y) { return !IsFill(x, y); };
    }
    // The smallest rectangle in `area` holding every pixel that is not the fill: the ink.
    Rect InkBounds(const Rect& area) const { return support::InkBounds(area, IsInk()); }
    // Runs of inked columns in `area`, left to right, each as the rectangle of its ink.
    std::vector<Rect> InkRuns(const Rect& area) const { return support::InkRuns(area, IsInk()); }
};

// The sample configuration of the repository in a folder of the test's own.
class SampleConfig : public scenario::ConfigFolder {
public:
    SampleConfig() {
        for (const auto& file : std::filesystem::directory_iterator(OPCONSOLE_SOURCE_DIR "/ini"))
            std::filesystem::copy_file(file.path(), IniFolder() / file.path().filename());
    }
};

}  // namespace ui_test
