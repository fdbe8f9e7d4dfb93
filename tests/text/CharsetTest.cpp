// The conversions themselves are tested in tests/charset; here, that drawing follows them.
#include <gtest/gtest.h>

#include "charset/Charset.h"
#include "tests/charset/support/ScopedCharset.h"
#include "tests/text/TextTestSupport.h"
#include "text/Text.h"

namespace {

using test_support::Charset;
using test_support::ScopedCharset;

// "Café" from a file saved on Windows shows on a UTF-8 machine as it does when saved in UTF-8.
TEST(Charset, AWindowsTextDrawsAsTheSameTextInUtf8) {
    ScopedCharset charset(Charset::Utf8);
    ASSERT_TRUE(charset.Taken());
    auto drawn = [](const std::string& text) {
        return text_test::Drawn({text_test::FontOf(-27), text, {0, 0, 120, 33}}, 120, 33);
    };
    const ui::Bitmap windows = drawn("Caf\xE9 \x80!");
    EXPECT_EQ(text_test::Difference(windows, drawn("Caf\xC3\xA9 \xE2\x82\xAC!")), ui::Rect{});
    EXPECT_FALSE(text_test::Difference(windows, drawn("Caf !")).Empty());
}

}  // namespace
