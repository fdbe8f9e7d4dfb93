// The mask pictures round the panels' corners and ends. On the keyed windows their black lets
// the picture beneath through; on the top bar it shows as the bar's black.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;

// The shapes, row by row: corner widths, end cap right parts, the small cap's white part.
constexpr int kCorner[23] = {29, 21, 18, 16, 14, 12, 10, 8, 7, 6, 5, 4,
                             3,  3,  2,  2,  1,  1,  1,  0, 0, 0, 0};
constexpr int kCapEnd[41] = {18, 13, 11, 10, 8, 7, 6, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1,  1,  0,  0, 0,
                             0,  0,  1,  1,  1, 1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 8, 10, 11, 13, 18};
constexpr int kSmallCapWhite[17] = {0, 1, 3, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 3, 1, 0};

std::string Pixels(char shade, int count) {
    return std::string(static_cast<std::size_t>(count), shade);
}

// How a pixel of the screen looks at a panel: 'F' its fill, 'K' the top bar's black at 200/255,
// '.' the picture beneath untouched, '?' anything else.
char Shade(ui::Pixel shown, ui::Pixel picture, const ui::TPanel& panel) {
    if (shown == Over(picture, panel.Color())) return 'F';
    if (panel.Form()->TransparentColor()) return shown == picture ? '.' : '?';
    return shown == Over(picture, Black) ? 'K' : '?';
}

// A row of the end cap over its panel: the fill, the two-column stripe, the fill rounded off.
std::function<std::string(int row)> EndCapRows(char black) {
    return [black](int y) {
        return Pixels('F', 15) + Pixels(black, 2) + Pixels('F', 24 - kCapEnd[y]) +
               Pixels(black, kCapEnd[y]);
    };
}

struct Effect {
    const char* What;
    std::function<ui::TPanel*()> Panel;
    int FirstRow, LastRow, FirstColumn, Columns;
    std::function<std::string(int row)> Expected;
};

// Every bar text is empty, so nothing but fills and pictures shows; the one menu entry leads to
// a page without texts.
TEST(PicturesOnPanels, EachPictureCutsItsShapeOutOfItsPanel) {
    ConfigFolder folder;
    std::string ini = "[FormTop]\n";
    for (int n = 1; n <= 9; ++n) ini += "Panel" + std::to_string(n) + "=\n";
    ini += "[FormBottom]\n";
    for (int n = 1; n <= 6; ++n) ini += "Panel" + std::to_string(n) + "=\n";
    folder.Write("default.ini", ini + "[FormLeft]\nPanel1=P\n");
    Console console;
    const ui::Bitmap picture = console.Frame();
    ClickBackground(console);
    ClickOn(console, *FormLeft->Panel1);
    ASSERT_TRUE(FormSystem->Visible());

    const Effect effects[] = {
        {"top bar Panel1: the top row starts at column 29, the left column at row 19",
         [] { return FormTop->Panel1; }, 0, 40, 0, 34,
         [](int y) {
             int n = y < 23 ? kCorner[y] : 0;
             return Pixels('K', n) + Pixels('F', 34 - n);
         }},
        {"top bar Panel6: narrows along a concave curve to 179 columns, row 0 full",
         [] { return FormTop->Panel6; }, 0, 23, 179, 34,
         [](int y) {
             int n = y == 0 ? 34 : kCorner[y - 1];
             return Pixels('F', n) + Pixels('K', 34 - n);
         }},
        {"top bar Panel5: the end cap's gap at 131 and 132 and its rounded end",
         [] { return FormTop->Panel5; }, 0, 40, 116, 41, EndCapRows('K')},
        {"top bar Panel7: column 0 black, rows 6 to 10 start at column 1, rows 0 and 16 at 7",
         [] { return FormTop->Panel7; }, 0, 16, 0, 10,
         [](int y) {
             int k = 7 - kSmallCapWhite[y];
             return Pixels('K', k) + Pixels('F', 10 - k);
         }},
        {"bottom bar Panel1: the bottom row starts at column 29, the left column ends at row 21",
         [] { return FormBottom->Panel1; }, 0, 40, 0, 34,
         [](int y) {
             int n = y < 18 ? 0 : kCorner[40 - y];
             return Pixels('.', n) + Pixels('F', 34 - n);
         }},
        {"bottom bar Panel6: 179 columns wide at the top, widening to full in row 23",
         [] { return FormBottom->Panel6; }, 0, 23, 179, 34,
         [](int y) {
             int n = y == 23 ? 34 : kCorner[22 - y];
             return Pixels('F', n) + Pixels('.', 34 - n);
         }},
        {"bottom bar Panel5: the gap at columns 127 and 128 shows the picture",
         [] { return FormBottom->Panel5; }, 0, 40, 112, 41, EndCapRows('.')},
        {"page bar Panel3: the gap at columns 48 and 49", [] { return FormSystem->Panel3; }, 0, 40,
         33, 41, EndCapRows('.')},
        {"corner piece Panel26: Blue only in the corner shape; below it the page bar is whole",
         [] { return FormSystem->Panel26; }, 0, 22, 0, 34,
         [](int y) {
             int n = y == 22 ? 34 : kCorner[22 - y];
             return Pixels('F', n) + Pixels('.', 34 - n);
         }},
    };
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.What);
        const ui::TPanel& panel = *effect.Panel();
        for (int y = effect.FirstRow; y <= effect.LastRow; ++y) {
            std::string shown;
            for (int x = effect.FirstColumn; x < effect.FirstColumn + effect.Columns; ++x) {
                ui::Point p = DesktopPoint(panel, {x, y});
                shown += Shade(console.Frame().At(p.X, p.Y), picture.At(p.X, p.Y), panel);
            }
            EXPECT_EQ(shown, effect.Expected(y)) << "row " << y;
        }
    }
}

// On a wide screen the picture keeps its proportions: 1439 columns from column 240, black on
// either side.
TEST(PicturesOnPanels, TheBackgroundFillsAFullHdScreenCentredBetweenBlackColumns) {
    Console console({.Monitors = {{0, 0, 1920, 1080}}});
    const ui::Bitmap& frame = console.Frame();
    ASSERT_EQ(frame.Width(), 1920);
    EXPECT_EQ(FormBack->Image1->DestinationRect(), (ui::Rect{240, 0, 1439, 1080}));

    auto columnIsBlack = [&](int x) {
        for (int y = 0; y < frame.Height(); ++y)
            if (frame.At(x, y) != 0) return false;
        return true;
    };
    for (int x = 0; x < 240; ++x) ASSERT_TRUE(columnIsBlack(x)) << "column " << x;
    for (int x = 240 + 1439; x < 1920; ++x) ASSERT_TRUE(columnIsBlack(x)) << "column " << x;
    EXPECT_FALSE(columnIsBlack(240)) << "the picture's first column";
    EXPECT_FALSE(columnIsBlack(240 + 1438)) << "the picture's last column";
}

}  // namespace
}  // namespace scenario
