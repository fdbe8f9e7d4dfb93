// Only what changed is redrawn and presented: a tick of the clock touches the clock and the lamp,
// not the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

TEST(DirtyRectangles, AClockTickPresentsOnlyTheClockAndTheLamp) {
    SampleConfig config;
    scenario::Console console({.Monitors = {{0, 0, 1920, 1080}}});
    const Bitmap picture = console.Frame();
    console.Click({960, 540});
    ASSERT_TRUE(FormTop->Visible());
    const std::size_t before = console.Platform().Presentations().size();
    const Bitmap framed = console.Frame();
    const std::string time = FormTop->PanelTimeDate->Caption();

    console.Advance(ui::Duration(1000));

    const Rect clock = DesktopRect(*FormTop->PanelTimeDate);
    const Rect lamp = DesktopRect(*FormTop->Panel8);
    const auto& presentations = console.Platform().Presentations();
    ASSERT_EQ(presentations.size(), before + 1) << "one tick, one presentation";
    std::vector<Rect> areas = presentations.back();
    std::sort(areas.begin(), areas.end(),
              [](const Rect& a, const Rect& b) { return a.Left < b.Left; });
    // The lamp changes colour all over; of the clock, only the digits that changed.
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], lamp);
    EXPECT_FALSE(areas[1].Empty());
    EXPECT_EQ(Intersect(areas[1], clock), areas[1]) << "within the clock";
    EXPECT_LT(areas[1].Width, clock.Width) << "only the digits that changed";

    // There the user sees the lamp's other colour and the next second; nothing else changed.
    EXPECT_NE(FormTop->PanelTimeDate->Caption(), time);
    EXPECT_TRUE((Overlay{console.Frame(), picture, Peach}.InkBounds(lamp).Empty()));
    for (int y = 0; y < framed.Height(); ++y)
        for (int x = 0; x < framed.Width(); ++x)
            if (!lamp.Contains({x, y}) && !clock.Contains({x, y})) {
                ASSERT_EQ(console.Frame().At(x, y), framed.At(x, y)) << x << "," << y;
            }
    EXPECT_FALSE(Difference(console.Frame(), framed).Empty());
}

bool ChangedWithin(const Bitmap& a, const Bitmap& b, const Rect& area) {
    for (int y = area.Top; y < area.Bottom(); ++y)
        for (int x = area.Left; x < area.Right(); ++x)
            if (a.At(x, y) != b.At(x, y)) return true;
    return false;
}

// The console framed, at 1920 x 1080, with two pages of the same bar and different fields; the
// clock is stopped so that only what a click does is drawn.
class PageSwitch : public ::testing::Test {
protected:
    PageSwitch() {
        folder.Write("default.ini", "[FormLeft]\nPanel2=Power Grid\nPanel3=Life Support\n");
        folder.Write("PowerGrid.ini",
                     "[1]\nPanel1=GRID\nPanel6=MAIN\nPanel7=AUX\nPanel8=SOLAR\nPanel9=CELLS\n");
        folder.Write("LifeSupport.ini",
                     "[1]\nPanel1=GRID\nPanel6=AIR\nPanel7=WATER\nPanel8=SOLAR\nPanel10=FOOD\n");
        FormTop->Timer1->SetEnabled(false);
        Click(Middle(DesktopRect(*FormBack)));
        Click(Middle(DesktopRect(*FormLeft->Panel2)));
        EXPECT_TRUE(FormSystem->Visible());
    }

    void Click(Point at) {
        console.Platform().AdvanceClock(ui::HeadlessPlatform::kDoubleClickTime + ui::Duration(1));
        console.Click(at);
    }
    // The rectangles presented since `count` presentations.
    std::vector<Rect> PresentedSince(std::size_t count) {
        std::vector<Rect> areas;
        const auto& presentations = console.Platform().Presentations();
        for (std::size_t n = count; n < presentations.size(); ++n)
            areas.insert(areas.end(), presentations[n].begin(), presentations[n].end());
        return areas;
    }

    scenario::ConfigFolder folder;
    scenario::Console console{{.Monitors = {{0, 0, 1920, 1080}}}};
};

// Hidden and shown again with the same texts, the page screen looks as it did: its show handler
// runs, and nothing is composed or presented.
TEST_F(PageSwitch, HidingAndShowingThePageAgainPresentsNothing) {
    int shows = 0;
    FormSystem->OnShow = [&, handler = FormSystem->OnShow](ui::TObject* sender) {
        ++shows;
        handler(sender);
    };
    const Bitmap before = console.Frame();
    const std::size_t presented = console.Platform().Presentations().size();

    FormSystem->Hide();
    FormSystem->Show();
    console.Application().Flush();
    Click(Middle(DesktopRect(*FormLeft->Panel2)));  // the selected entry: its page once more

    EXPECT_EQ(shows, 2);
    EXPECT_EQ(PresentedSince(presented), std::vector<Rect>{});
    EXPECT_TRUE(Difference(console.Frame(), before).Empty());
}

// Another page recomposes where the panels' texts, fills or visibility changed, and nothing of
// the page screen's see-through rest: every rectangle presented shows something new.
TEST_F(PageSwitch, AnotherPagePresentsOnlyWhatChanged) {
    const Bitmap before = console.Frame();
    const std::size_t presented = console.Platform().Presentations().size();

    Click(Middle(DesktopRect(*FormLeft->Panel3)));

    ASSERT_EQ(FormSystem->Panel6->Caption(), "AIR");
    const std::vector<Rect> areas = PresentedSince(presented);
    ASSERT_FALSE(areas.empty());
    const Rect empty{FormSystem->Left(), FormSystem->Top(), FormSystem->Width(),
                     DesktopRect(*FormSystem->Panel26).Top - FormSystem->Top()};
    for (const Rect& area : areas) {
        EXPECT_TRUE(ChangedWithin(console.Frame(), before, area))
            << "nothing changed in " << area.Left << "," << area.Top << " " << area.Width << "x"
            << area.Height;
        EXPECT_TRUE(ui::Intersect(area, empty).Empty()) << "the empty part of the page";
    }
    // The bar's unchanged caption and the unchanged field are not presented.
    for (ui::TPanel* same : {FormSystem->Panel1, FormSystem->Panel8})
        for (const Rect& area : areas)
            EXPECT_TRUE(ui::Intersect(area, DesktopRect(*same)).Empty()) << same->Name();
    // A field's new text is presented in the columns of the old and the new text, not across
    // the field.
    const Rect field = DesktopRect(*FormSystem->Panel6);
    int fieldColumns = 0;
    for (const Rect& area : areas) fieldColumns += ui::Intersect(area, field).Width;
    EXPECT_GT(fieldColumns, 0);
    EXPECT_LT(fieldColumns, field.Width);
    // Nothing that changed was left out: the screen is what a frame composed in full shows.
    const Bitmap presentedPiecewise = console.Frame();
    console.Platform().Inject({.Kind = ui::Event::Type::SurfaceLost});
    console.Application().ProcessMessages();
    EXPECT_TRUE(Difference(console.Frame(), presentedPiecewise).Empty());
}

// The page shows nothing above its corner piece: its buffer holds only the rows from there to the
// lowest field, and the rows above stay see-through and click-through.
TEST_F(PageSwitch, ThePageBufferHoldsOnlyTheRowsOfItsElements) {
    const int top = FormSystem->Panel26->Top();
    const int bottom = FormSystem->Panel9->Top() + FormSystem->Panel9->Height();
    EXPECT_EQ(FormSystem->Buffer().Bounds(), (Rect{0, top, FormSystem->Width(), bottom - top}));
    EXPECT_LT(bottom - top, FormSystem->Height() / 2);

    const Rect page = DesktopRect(*FormSystem);
    EXPECT_EQ(console.Application().FormAt({page.Left + 300, page.Top + top / 2}), FormBack);
    EXPECT_EQ(console.Application().FormAt(Middle(DesktopRect(*FormSystem->Panel6))), FormSystem);
    EXPECT_EQ(console.Application().FormAt({page.Left + 150, page.Top + bottom + 2}), FormBack);
}

}  // namespace
}  // namespace ui_test
