#pragma once
// Looking at drawn text the way a user does: where the ink is.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "tests/support/InkRuns.h"
#include "text/FaceLookup.h"
#include "text/Text.h"

namespace text_test {

constexpr ui::Pixel kPaper = 0x00204060;

// Whether the text is drawn in a Tahoma face (the system's, or Wine's with Tahoma's metrics).
inline bool TahomaDrawsText() {
    std::string name = ui::DisplayName(ui::TahomaFaceFile().Path.filename());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return name.find("tahoma") != std::string::npos;
}

// Whether a pixel of the bitmap is not the paper colour.
inline auto InkOn(const ui::Bitmap& bitmap) {
    return [&bitmap](int x, int y) { return bitmap.At(x, y) != kPaper; };
}

// The smallest rectangle holding every pixel that is not the paper colour.
inline ui::Rect InkBounds(const ui::Bitmap& bitmap) {
    return support::InkBounds(bitmap.Bounds(), InkOn(bitmap));
}

// Runs of inked columns from left to right, each as the rectangle of its ink.
inline std::vector<ui::Rect> InkedColumnRuns(const ui::Bitmap& bitmap) {
    return support::InkRuns(bitmap.Bounds(), InkOn(bitmap));
}

// The smallest rectangle holding every pixel where two drawings of one size differ.
inline ui::Rect Difference(const ui::Bitmap& a, const ui::Bitmap& b) {
    ui::Rect differing;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) differing = ui::Union(differing, {x, y, 1, 1});
    return differing;
}

struct Caption {
    ui::TFont Font;
    std::string Text;
    ui::Rect Box;
    ui::TAlignment Alignment = ui::TAlignment::taLeftJustify;
    ui::TVerticalAlignment Vertical = ui::TVerticalAlignment::taAlignTop;
    ui::TBiDiMode BiDi = ui::TBiDiMode::bdLeftToRight;
};

// The caption drawn on paper of the given size, clipped to `clip` (by default the whole paper).
inline ui::Bitmap Drawn(const Caption& caption, int width, int height,
                        ui::Rect clip = {0, 0, 0, 0}) {
    ui::Bitmap paper(width, height, kPaper);
    if (clip.Empty()) clip = paper.Bounds();
    ui::DrawCaption(paper, clip, caption.Box, caption.Font, caption.Text, caption.Alignment,
                    caption.Vertical, caption.BiDi);
    return paper;
}

inline ui::TFont FontOf(int height, ui::TColor color = ui::clWhite) {
    return {.Name = "Tahoma", .Height = height, .Color = color};
}

}  // namespace text_test
