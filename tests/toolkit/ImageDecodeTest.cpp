// A picture element given the background decoded small decodes it again where it must draw it
// larger: stretched into a larger element, or at its own size. What it draws is then what a
// picture decoded for that size from the start draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "assets/Pictures.h"
#include "pictures/Picture.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/Image.h"

namespace toolkit_test {
namespace {

using ui::Rect;
using ui::Size;

std::shared_ptr<const ui::TGraphic> Scene(Size largestDrawn) {
    return *ui::LoadGraphic(assets::Bytes(assets::Picture::SpaceScene), largestDrawn).Value;
}

bool SameRows(const ui::Bitmap& a, const ui::Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
}

TEST(ImageDecode, DecodesAgainOnlyWhereItMustDrawLarger) {
    struct Case {
        const char* name;
        Rect bounds;
        bool stretch;
        int decodedWidth;  // the picture's pixels after a painting
    };
    const Case cases[] = {
        {"stretched smaller", {0, 0, 200, 150}, true, 256},
        {"stretched as large", {0, 0, 256, 192}, true, 256},
        {"stretched larger", {0, 0, 640, 480}, true, 640},
        {"stretched larger than the picture", {0, 0, 1920, 1080}, true, 1024},
        {"at its own size", {0, 0, 100, 100}, false, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop({0, 0, 1920, 1080});
        ui::TForm& form = desktop.Main();
        auto* image = form.Own(std::make_unique<ui::TImage>(&form, "Image"), "Image");
        image->SetBounds(c.bounds);
        image->SetStretch(c.stretch);
        image->SetPicture(Scene({256, 192}));
        ui::Bitmap painted(1920, 1080);
        image->Paint(painted, c.bounds);
        EXPECT_EQ(image->Picture()->Pixels().Width(), c.decodedWidth);
        EXPECT_EQ(image->Picture()->Width(), 1024) << "the picture's own size stays";

        // The same element given the picture decoded for its size from the start.
        image->SetPicture(Scene({c.bounds.Width, c.bounds.Height}));
        ui::Bitmap fresh(1920, 1080);
        image->Paint(fresh, c.bounds);
        EXPECT_TRUE(SameRows(painted, fresh));
    }
}

}  // namespace
}  // namespace toolkit_test
