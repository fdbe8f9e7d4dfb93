// Where the background goes, how pictures are scaled, and how mask pictures are put on a panel.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "assets/Pictures.h"
#include "pictures/Picture.h"

namespace ui {
// GoogleTest finds this through the namespace of Rect, so it has to stay in ui; failures then show
// the four numbers instead of raw bytes.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << "}";
}
}  // namespace ui

namespace {

using ui::Bitmap;
using ui::Pixel;
using ui::Rect;

// Differs from black, from white and from the values that Numbered gives here, so a pixel that
// still has it was not drawn.
constexpr Pixel kUntouched = 0x445566;

TEST(ProportionalDestination, CentresThe1024x768PictureOnCommonScreens) {
    struct Case {
        int cw, ch;
        Rect expected;
    };
    // On 1280 x 800 the height fits: 800 * 1024 / 768 is 1066.67, cut to 1066, and (1280 - 1066) /
    // 2 leaves 107 at the left. Some widths are one below the exact ratio, such as 1023 on 1366 x
    // 768 where exact arithmetic gives 1024; the expected values pin this, so a different way of
    // rounding fails here.
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},       {1024, 768, {0, 0, 1024, 768}},
        {1280, 1024, {0, 32, 1280, 960}},   {1280, 800, {107, 0, 1066, 800}},
        {1366, 768, {171, 0, 1023, 768}},   {1600, 900, {200, 0, 1199, 900}},
        {1920, 1080, {240, 0, 1439, 1080}}, {1920, 1200, {160, 0, 1599, 1200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::ProportionalDestination(1024, 768, c.cw, c.ch), c.expected)
            << c.cw << "x" << c.ch;
    }
}

TEST(ProportionalDestination, TallPicturesAndEmptyPictures) {
    // A picture at least as tall as wide fits the height first.
    EXPECT_EQ(ui::ProportionalDestination(768, 1024, 1920, 1080), (Rect{555, 0, 810, 1080}));
    // Fitting the height would need a width of 810, more than the 600 there are, so the width
    // decides: 600 * 1024 / 768 = 800 rows, with 140 above.
    EXPECT_EQ(ui::ProportionalDestination(768, 1024, 600, 1080), (Rect{0, 140, 600, 800}));
    // Without a size the picture gets the whole element.
    EXPECT_EQ(ui::ProportionalDestination(0, 768, 1920, 1080), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(ui::ProportionalDestination(1024, 0, 1920, 1080), (Rect{0, 0, 1920, 1080}));
}

// A source whose pixel at (x, y) is (x + 1) * 16 + y, easy to trace back.
ui::PackedPixels Numbered(int width, int height) {
    Bitmap source(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) source.At(x, y) = static_cast<Pixel>((x + 1) * 16 + y);
    }
    return ui::PackedPixels(source);
}

// Has to keep the formula used in Numbered. Values are unique while a source has at most 16 rows;
// (2, 1) gives 49.
Pixel SourcePixel(int x, int y) { return static_cast<Pixel>((x + 1) * 16 + y); }

TEST(DrawStretched, EnlargingRepeatsRowsAndColumns) {
    Bitmap target(6, 6, kUntouched);
    ui::DrawStretched(target, target.Bounds(), {1, 1, 4, 4}, Numbered(2, 2));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 5;
            // Two source pixels spread over four, so columns 1 and 2 repeat source column 0, and
            // columns 3 and 4 repeat column 1. The ring around them must stay untouched.
            const Pixel expected = inside ? SourcePixel((x - 1) / 2, (y - 1) / 2) : kUntouched;
            EXPECT_EQ(target.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DrawStretched, ShrinkingDropsRowsAndColumns) {
    Bitmap target(2, 2, kUntouched);
    ui::DrawStretched(target, target.Bounds(), {0, 0, 2, 2}, Numbered(4, 3));
    // Target column x takes source column x * 4 / 2 and row y takes y * 3 / 2, rounded down:
    // columns 0 and 2, rows 0 and 1. Nothing is averaged.
    EXPECT_EQ(target.At(0, 0), SourcePixel(0, 0));
    EXPECT_EQ(target.At(1, 0), SourcePixel(2, 0));
    EXPECT_EQ(target.At(0, 1), SourcePixel(0, 1));
    EXPECT_EQ(target.At(1, 1), SourcePixel(2, 1));
}

TEST(DrawStretched, DrawsOnlyInsideTheClipAndTheTarget) {
    Bitmap target(6, 4, kUntouched);
    // The destination starts two columns left of the target; the clip keeps columns 1 to 3.
    ui::DrawStretched(target, {1, 0, 3, 4}, {-2, 0, 8, 4}, Numbered(8, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Source and destination are both 8 wide, so nothing is scaled, only shifted: target
            // columns 1 to 3 show source columns 3 to 5.
            const Pixel expected = x >= 1 && x <= 3 ? SourcePixel(x + 2, y) : kUntouched;
            EXPECT_EQ(target.At(x, y), expected) << x << "," << y;
        }
    }
    // An empty picture and a negative width must draw nothing. Pixel (0, 0) can show this because
    // the clip of the first call left it untouched.
    ui::DrawStretched(target, target.Bounds(), {0, 0, 6, 4}, ui::PackedPixels());
    ui::DrawStretched(target, target.Bounds(), {0, 0, -6, 4}, Numbered(2, 2));
    EXPECT_EQ(target.At(0, 0), kUntouched);
}

TEST(DrawGraphic, TransparencyLeavesOutWhiteEvenWhenTheBottomLeftPixelIsBlack) {
    const auto loaded = ui::LoadGraphic(assets::Bytes(assets::Picture::InnerCornerTop));
    ASSERT_TRUE(loaded) << loaded.Error;
    const ui::TGraphic& corner = **loaded.Value;
    const ui::PackedPixels& picture = corner.Pixels();
    // The premise of the test: if this pixel were white, leaving out the bottom-left colour and
    // leaving out white would look the same.
    ASSERT_EQ(picture.At(0, 22), 0x000000u);
    for (bool transparent : {false, true}) {
        Bitmap target(34, 23, kUntouched);
        ui::DrawGraphic(target, target.Bounds(), {0, 0}, corner, transparent);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 34; ++x) {
                const bool leftOut = transparent && picture.At(x, y) == 0xFFFFFF;
                EXPECT_EQ(target.At(x, y), leftOut ? kUntouched : picture.At(x, y))
                    << x << "," << y;
            }
        }
    }
}

TEST(DrawGraphic, SmallCapSevenPixelsLeftOfItsPanelShowsOnlyItsRightHalf) {
    // White columns at the right end of each row of the cap.
    constexpr std::array<int, 17> kWhite = {0, 1, 3, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 3, 1, 0};
    const auto loaded = ui::LoadGraphic(assets::Bytes(assets::Picture::SmallLeftCap));
    ASSERT_TRUE(loaded) << loaded.Error;
    const ui::TGraphic& cap = **loaded.Value;
    // The panel lies at columns 7 to 98 and rows 0 to 16 of the target; the cap at its -7.
    Bitmap target(100, 20, kUntouched);
    const Rect panel{7, 0, 92, 17};
    // The cap starts at target column 0, so its first seven columns fall outside the panel and its
    // column 7 lands on the panel's first.
    ui::DrawGraphic(target, panel, {panel.Left - 7, panel.Top}, cap, true);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            const int column = x - panel.Left;  // in the panel
            // Row 0 has no white and shows seven black columns; row 6 has six and shows one. The
            // test of y comes first because kWhite has only 17 entries for 20 rows.
            const bool black = y < 17 && column >= 0 && column < 7 - kWhite[y];
            EXPECT_EQ(target.At(x, y), black ? 0x000000u : kUntouched) << x << "," << y;
        }
    }
}

TEST(DrawGraphic, CornerPieceLosesTheRowBelowItsPanel) {
    const auto loaded = ui::LoadGraphic(assets::Bytes(assets::Picture::InnerCornerBottom));
    ASSERT_TRUE(loaded) << loaded.Error;
    const ui::TGraphic& corner = **loaded.Value;
    Bitmap target(34, 23, kUntouched);
    // The clip is 22 rows high and the target 23, so the last row can show whether drawing stops
    // at the panel or only at the bitmap's edge.
    ui::DrawGraphic(target, {0, 0, 34, 22}, {0, 0}, corner, true);
    EXPECT_EQ(target.At(33, 21), 0x000000u);
    EXPECT_EQ(target.At(33, 22), kUntouched);  // black in the picture, but outside the panel
    EXPECT_EQ(target.At(0, 21), kUntouched);   // white in the picture: left out
}

TEST(LoadGraphic, DataOfNeitherKindIsNoGraphicAndSaysSo) {
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The empty input matters as much as the PNG signature: there is no first byte to tell the
    // kind from, and the answer must be the same error.
    for (const auto& bytes : {png, std::vector<std::uint8_t>{}}) {
        const auto loaded = ui::LoadGraphic(bytes);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.Error, "neither a BMP nor a JPEG picture");
    }
}

}  // namespace
