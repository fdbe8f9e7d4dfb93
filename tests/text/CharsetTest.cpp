#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "ui/text/Charset.h"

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
        Conversion{"ByteThatStartsNothing", "C.UTF-8", "a\xFF" "b", U"a\uFFFDb"},
        Conversion{"CutOffAtTheEnd", "C.UTF-8", "a\xC3", U"a\uFFFD"},
        Conversion{"CutOffInside", "C.UTF-8", "\xE2\x82" "x", U"\uFFFD\uFFFDx"},
        Conversion{"LoneSurrogate", "C.UTF-8", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        Conversion{"ControlCharacters", "C.UTF-8", std::string("a\0b\n", 4), U"a\0b\n"s},
        Conversion{"CLocaleReadsEveryByte", "C", "caf\xE9 \xFF", U"caf\u00E9 \u00FF"},
        Conversion{"PosixLocaleReadsEveryByte", "POSIX", "\x80\xA0", U"\u0080\u00A0"}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.Name); });
// clang-format on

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
