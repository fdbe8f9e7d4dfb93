// Always-on-top windows stay above the others whichever is shown first; among windows of one
// kind, the one shown last lies on top. Seen on the composed frame and by the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/ToolkitTestSupport.h"

namespace toolkit_test {
namespace {

using ui::TFormStyle;

constexpr ui::Rect kOverlap{50, 20, 100, 60};
constexpr ui::Point kInside{100, 50};

struct StackingRow {
    const char* Name;
    TFormStyle First, Second;
    // Each window shown in turn, by index; the one on top at the end.
    std::vector<int> Shows;
    int OnTop;
};

const StackingRow kRows[] = {
    {"normal, then always on top", TFormStyle::fsNormal, TFormStyle::fsStayOnTop, {0, 1}, 1},
    {"always on top, then normal", TFormStyle::fsStayOnTop, TFormStyle::fsNormal, {0, 1}, 0},
    {"normal shown again above", TFormStyle::fsStayOnTop, TFormStyle::fsNormal, {1, 0, 1}, 0},
    {"two normal", TFormStyle::fsNormal, TFormStyle::fsNormal, {0, 1}, 1},
    {"two always on top", TFormStyle::fsStayOnTop, TFormStyle::fsStayOnTop, {1, 0}, 0},
};

TEST(WindowStacking, AlwaysOnTopStaysAboveNormalWhicheverIsShownFirst) {
    for (const StackingRow& row : kRows) {
        Desktop desktop;
        ui::TForm* windows[] = {desktop.NewForm(kOverlap, 0x000000FF),
                                desktop.NewForm(kOverlap, 0x00FF0000)};
        windows[0]->SetFormStyle(row.First);
        windows[1]->SetFormStyle(row.Second);
        desktop.Application().ShowMainForm();
        for (int index : row.Shows) {
            windows[index]->Hide();
            windows[index]->Show();
            desktop.Application().Flush();
        }

        ui::TForm* top = windows[row.OnTop];
        EXPECT_EQ(desktop.Frame().At(kInside.X, kInside.Y), ui::PixelOf(top->Color())) << row.Name;
        EXPECT_EQ(desktop.Application().FormAt(kInside), top) << row.Name;
    }
}

}  // namespace
}  // namespace toolkit_test
