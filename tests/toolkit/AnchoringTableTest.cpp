// Anchoring, one row per combination of anchors: an element at 10, 20, 30 x 40 on a window of
// 200 x 100, and where it lies when the window takes another size. An edge it is anchored to
// keeps its distance; anchored to both edges of an axis, it stretches.
#include <gtest/gtest.h>

#include <memory>

#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/Panel.h"

namespace toolkit_test {
namespace {

using ui::akBottom;
using ui::akLeft;
using ui::akRight;
using ui::akTop;
using ui::Rect;

constexpr Rect kPlaced{10, 20, 30, 40};
constexpr int kWidth = 200, kHeight = 100;

struct AnchorRow {
    ui::TAnchors Anchors;
    int NewWidth, NewHeight;
    Rect Expected;
};

// Every element anchors at least one edge of each axis.
const AnchorRow kRows[] = {
    // grown by 60 x 30
    {akLeft | akTop, 260, 130, {10, 20, 30, 40}},
    {akRight | akTop, 260, 130, {70, 20, 30, 40}},
    {akLeft | akRight | akTop, 260, 130, {10, 20, 90, 40}},
    {akLeft | akBottom, 260, 130, {10, 50, 30, 40}},
    {akLeft | akTop | akBottom, 260, 130, {10, 20, 30, 70}},
    {akRight | akBottom, 260, 130, {70, 50, 30, 40}},
    {akRight | akTop | akBottom, 260, 130, {70, 20, 30, 70}},
    {akLeft | akRight | akBottom, 260, 130, {10, 50, 90, 40}},
    {akLeft | akTop | akRight | akBottom, 260, 130, {10, 20, 90, 70}},
    // shrunk by 20 x 10: a far-edge element may move out past the near edge
    {akLeft | akTop, 180, 90, {10, 20, 30, 40}},
    {akRight | akBottom, 180, 90, {-10, 10, 30, 40}},
    {akLeft | akRight | akTop, 180, 90, {10, 20, 10, 40}},
    {akLeft | akTop | akRight | akBottom, 180, 90, {10, 20, 10, 30}},
    // one axis only
    {akLeft | akRight | akTop, 200, 130, {10, 20, 30, 40}},
    {akRight | akTop | akBottom, 200, 130, {10, 20, 30, 70}},
};

struct Anchored {
    Desktop desktop;
    ui::TForm& window = *desktop.NewForm({0, 0, kWidth, kHeight}, ui::clBlack);
    std::unique_ptr<ui::TPanel> panel = std::make_unique<ui::TPanel>(&window, "Panel");

    explicit Anchored(ui::TAnchors anchors) {
        panel->SetBounds(kPlaced);
        panel->SetAnchors(anchors);
    }
    void Resize(int width, int height) {
        window.SetWidth(width);
        window.SetHeight(height);
    }
};

TEST(AnchoringTable, AnElementFollowsTheEdgesItIsAnchoredTo) {
    for (const AnchorRow& row : kRows) {
        Anchored anchored(row.Anchors);
        anchored.Resize(row.NewWidth, row.NewHeight);
        EXPECT_EQ(anchored.panel->BoundsRect(), row.Expected)
            << "anchors " << int(row.Anchors) << ", " << row.NewWidth << " x " << row.NewHeight;
    }
}

// Anchoring takes no new reference: back at its first size, the window shows the element where
// it was placed, after any number of steps in between.
TEST(AnchoringTable, BackAtItsFirstSizeTheElementIsWhereItWasPlaced) {
    for (const AnchorRow& row : kRows) {
        Anchored anchored(row.Anchors);
        anchored.Resize(row.NewWidth, row.NewHeight);
        anchored.Resize(row.NewWidth + 7, row.NewHeight + 3);
        anchored.Resize(kWidth, kHeight);
        EXPECT_EQ(anchored.panel->BoundsRect(), kPlaced) << "anchors " << int(row.Anchors);
    }
}

// A bound set by the program is the new reference: the element keeps its new distance to the
// anchored edge, and stretches from its new size.
TEST(AnchoringTable, ABoundSetWhileResizedIsTheNewReference) {
    Anchored anchored(akLeft | akTop | akRight | akBottom);
    anchored.Resize(260, 130);
    anchored.panel->SetBounds({5, 5, 100, 100});
    anchored.Resize(300, 150);
    EXPECT_EQ(anchored.panel->BoundsRect(), (Rect{5, 5, 140, 120}));
}

// Elements on an anchored panel follow the panel's new size as they follow a window's.
TEST(AnchoringTable, AnElementOnAStretchedPanelFollowsThePanel) {
    Anchored anchored(akLeft | akTop | akRight | akBottom);
    ui::TPanel inner(anchored.panel.get(), "Inner");
    inner.SetBounds({2, 3, 20, 10});
    inner.SetAnchors(akRight | akBottom);
    anchored.Resize(260, 130);
    EXPECT_EQ(anchored.panel->BoundsRect(), (Rect{10, 20, 90, 70}));
    EXPECT_EQ(inner.BoundsRect(), (Rect{62, 33, 20, 10}));
    EXPECT_EQ(inner.FormRect(), (Rect{72, 53, 20, 10}));
}

}  // namespace
}  // namespace toolkit_test
