// Texts read in the program's 8-bit character set, as the screens draw them and the tools print
// them: the same on Linux in a UTF-8 or C locale as on Windows in code page 65001 or ASCII.
#include "charset/Charset.h"

#include <gtest/gtest.h>

#include "tests/charset/support/ScopedCharset.h"

namespace {

using namespace std::string_literals;
using test_support::Charset;
using test_support::ScopedCharset;

struct Conversion {
    const char* Name;
    Charset In;
    std::string Bytes;
    std::u32string Expected;
};

void PrintTo(const Conversion& c, std::ostream* out) { *out << c.Name; }

class CharsetConversion : public testing::TestWithParam<Conversion> {};

TEST_P(CharsetConversion, ReadsTheProgramsCharacterSet) {
    ScopedCharset charset(GetParam().In);
    ASSERT_TRUE(charset.Taken());
    EXPECT_EQ(ui::ToUnicode(GetParam().Bytes), GetParam().Expected);
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, CharsetConversion,
    testing::Values(
        Conversion{"Ascii", Charset::Utf8, "Overview", U"Overview"},
        Conversion{"Empty", Charset::Utf8, "", U""},
        Conversion{"Utf8", Charset::Utf8, "caf\xC3\xA9 \xE2\x82\xAC", U"caf\u00E9 \u20AC"},
        // Not UTF-8 in a UTF-8 character set: a file written on Windows, read in its code page.
        Conversion{"ByteThatStartsNothing", Charset::Utf8, "a\xFFz", U"a\u00FFz"},
        Conversion{"CutOffAtTheEnd", Charset::Utf8, "a\xC3", U"a\u00C3"},
        Conversion{"CutOffInside", Charset::Utf8, "\xE2\x82x", U"\u00E2\u201Ax"},
        Conversion{"LoneSurrogate", Charset::Utf8, "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
        Conversion{"OverlongSlash", Charset::Utf8, "\xC0\xAF", U"\u00C0\u00AF"},
        Conversion{"WindowsCafe", Charset::Utf8, "Caf\xE9", U"Caf\u00E9"},
        Conversion{"WindowsQuotesDashEuro", Charset::Utf8, "\x93Hi\x94 \x96 \x80!",
                   U"\u201CHi\u201D \u2013 \u20AC!"},
        Conversion{"WindowsUndefinedBytesStayControls", Charset::Utf8, "\x81\x8D\x8F\x90\x9D",
                   U"\u0081\u008D\u008F\u0090\u009D"},
        Conversion{"ValidUtf8StaysUtf8", Charset::Utf8, "\xF0\x9F\x98\x80 \xC3\xA9",
                   U"\U0001F600 \u00E9"},
        Conversion{"ControlCharacters", Charset::Utf8, std::string("a\0b\n", 4), U"a\0b\n"s},
        Conversion{"AsciiReadsEveryByte", Charset::Ascii, "caf\xE9 \xFF\x80\xA0",
                   U"caf\u00E9 \u00FF\u0080\u00A0"}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.Name); });
// clang-format on

// What opconsole-ini prints: the text as the console reads it, in the program's character set.
TEST(Charset, InLocaleCharsetWritesAWindowsTextAsUtf8InUtf8) {
    {
        ScopedCharset charset(Charset::Utf8);
        ASSERT_TRUE(charset.Taken());
        EXPECT_EQ(ui::InLocaleCharset("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
        EXPECT_EQ(ui::InLocaleCharset("Caf\xC3\xA9"), "Caf\xC3\xA9");
    }
    ScopedCharset charset(Charset::Ascii);
    EXPECT_EQ(ui::InLocaleCharset("Caf\xE9"), "Caf\xE9");
}

TEST(Charset, FollowsAChangeWhileRunning) {
    {
        ScopedCharset charset(Charset::Utf8);
        ASSERT_TRUE(charset.Taken());
        EXPECT_EQ(ui::ToUnicode("\xC3\xA9"), U"\u00E9");
        EXPECT_FALSE(ui::LocaleCharsetIsAscii());
    }
    ScopedCharset charset(Charset::Ascii);
    EXPECT_EQ(ui::ToUnicode("\xC3\xA9"), U"\u00C3\u00A9");
    EXPECT_TRUE(ui::LocaleCharsetIsAscii());
}

}  // namespace
