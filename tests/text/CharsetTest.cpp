#include <gtest/gtest.h>

#include "charset/Charset.h"
#include "tests/text/TextTestSupport.h"
#include "text/Text.h"

namespace {

using namespace std::string_literals;
using text_test::ScopedCharset;

struct Conversion {
    const char* Name;
    const char* Locale;
    std::string Bytes;
    std::u32string Expected;
};

void PrintTo(const Conversion& c, std::ostream* out) { *out << c.Name; }

class CharsetConversion : public testing::TestWithParam<Conversion> {};

TEST_P(CharsetConversion, ReadsTheLocalesCharacterSet) {
    ScopedCharset charset(GetParam().Locale);
    ASSERT_TRUE(charset.Taken()) << GetParam().Locale;
    EXPECT_EQ(ui::ToUnicode(GetParam().Bytes), GetParam().Expected);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CharsetConversion,
    testing::Values(
        Conversion{"Ascii", "C.UTF-8", "Overview", U"Overview"},
        Conversion{"Empty", "C.UTF-8", "", U""},
        Conversion{"Utf8", "C.UTF-8", "caf\xC3\xA9 \xE2\x82\xAC", U"caf\u00E9 \u20AC"},
        // Not UTF-8 in a UTF-8 locale: a file written on Windows, read in its code page.
        Conversion{"ByteThatStartsNothing", "C.UTF-8", "a\xFFz", U"a\u00FFz"},
        Conversion{"CutOffAtTheEnd", "C.UTF-8", "a\xC3", U"a\u00C3"},
        Conversion{"CutOffInside", "C.UTF-8", "\xE2\x82x", U"\u00E2\u201Ax"},
        Conversion{"LoneSurrogate", "C.UTF-8", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
        Conversion{"OverlongSlash", "C.UTF-8", "\xC0\xAF", U"\u00C0\u00AF"},
        Conversion{"WindowsCafe", "C.UTF-8", "Caf\xE9", U"Caf\u00E9"},
        Conversion{"WindowsQuotesDashEuro", "C.UTF-8", "\x93Hi\x94 \x96 \x80!",
                   U"\u201CHi\u201D \u2013 \u20AC!"},
        Conversion{"WindowsUndefinedBytesStayControls", "C.UTF-8", "\x81\x8D\x8F\x90\x9D",
                   U"\u0081\u008D\u008F\u0090\u009D"},
        Conversion{"ValidUtf8StaysUtf8", "C.UTF-8", "\xF0\x9F\x98\x80 \xC3\xA9",
                   U"\U0001F600 \u00E9"},
        Conversion{"ControlCharacters", "C.UTF-8", std::string("a\0b\n", 4), U"a\0b\n"s},
        Conversion{"CLocaleReadsEveryByte", "C", "caf\xE9 \xFF", U"caf\u00E9 \u00FF"},
        Conversion{"PosixLocaleReadsEveryByte", "POSIX", "\x80\xA0", U"\u0080\u00A0"}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.Name); });
// clang-format on

// What opconsole-ini prints: the text as the console reads it, in the locale's character set.
TEST(Charset, InLocaleCharsetWritesAWindowsTextAsUtf8InAUtf8Locale) {
    {
        ScopedCharset charset("C.UTF-8");
        ASSERT_TRUE(charset.Taken());
        EXPECT_EQ(ui::InLocaleCharset("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
        EXPECT_EQ(ui::InLocaleCharset("Caf\xC3\xA9"), "Caf\xC3\xA9");
    }
    ScopedCharset charset("C");
    EXPECT_EQ(ui::InLocaleCharset("Caf\xE9"), "Caf\xE9");
}

// "Café" from a file saved on Windows shows on a UTF-8 machine as it does when saved in UTF-8.
TEST(Charset, AWindowsTextDrawsAsTheSameTextInUtf8) {
    ScopedCharset charset("C.UTF-8");
    ASSERT_TRUE(charset.Taken());
    auto drawn = [](const std::string& text) {
        return text_test::Drawn({text_test::FontOf(-27), text, {0, 0, 120, 33}}, 120, 33);
    };
    const ui::Bitmap windows = drawn("Caf\xE9 \x80!");
    EXPECT_EQ(text_test::Difference(windows, drawn("Caf\xC3\xA9 \xE2\x82\xAC!")), ui::Rect{});
    EXPECT_FALSE(text_test::Difference(windows, drawn("Caf !")).Empty());
}

TEST(Charset, FollowsALocaleChangeWhileRunning) {
    {
        ScopedCharset charset("C.UTF-8");
        ASSERT_TRUE(charset.Taken());
        EXPECT_EQ(ui::ToUnicode("\xC3\xA9"), U"\u00E9");
    }
    ScopedCharset charset("C");
    EXPECT_EQ(ui::ToUnicode("\xC3\xA9"), U"\u00C3\u00A9");
}

}  // namespace
