// The Windows code pages that Linux reads through a locale of the same character set: the texts of
// a file written on a Western or a Japanese Windows read as there, and UTF-16 files convert to them
// with "?" for what they cannot hold, never a look-alike.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "charset/Charset.h"
#include "charset/CodePage.h"
#include "charset/Utf16ToLocale.h"

namespace {

using namespace std::string_literals;

class InCodePage {
public:
    explicit InCodePage(unsigned codePage) { ui::UseCodePageForTests(codePage); }
    ~InCodePage() { ui::UseCodePageForTests(0); }
};

std::string Utf16Bytes(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16(std::u16string_view text) {
    ui::Utf16ToLocale converter;
    std::string out;
    converter.Convert(Utf16Bytes(text), out);
    converter.Finish(out);
    return out;
}

TEST(CodePage, IsTheSystemsAnsiCodePageUnlessATestChoosesOne) {
    EXPECT_EQ(ui::ActiveCodePage(), GetACP());
    {
        InCodePage japanese(932);
        EXPECT_EQ(ui::ActiveCodePage(), 932u);
    }
    EXPECT_EQ(ui::ActiveCodePage(), GetACP());
}

TEST(CodePage, WesternTextsReadAsWindows1252) {
    InCodePage western(1252);
    EXPECT_EQ(ui::ToUnicode("Caf\xE9 \x80 \x93x\x94"), U"Caf\u00E9 \u20AC \u201Cx\u201D");
    EXPECT_EQ(ui::InLocaleCharset("Caf\xE9"), "Caf\xE9");  // only UTF-8 is written anew
    EXPECT_EQ(FromUtf16(u"\u00C9nergie \u20AC"), "\xC9nergie \x80");
}

TEST(CodePage, JapaneseTextsReadAsShiftJis) {
    InCodePage japanese(932);
    // "表示" (display): the second byte of 表 is 0x5C, the byte of "\" in ASCII.
    EXPECT_EQ(ui::ToUnicode("\x95\x5C\x8E\xA6"), U"\u8868\u793A");
    EXPECT_EQ(FromUtf16(u"\u8868\u793A"), "\x95\x5C\x8E\xA6");
}

TEST(CodePage, Utf16CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
    InCodePage western(1252);
    // Best fit would write "/" for the full-width solidus and "A" for the Cyrillic letter.
    EXPECT_EQ(FromUtf16(u"a\uFF0Fb\u0410c\U0001F680d"), "a?b?c?d");
    EXPECT_EQ(FromUtf16(u"a\xD800"
                        u"b"),
              "a?b");  // a broken surrogate
}

TEST(CodePage, Utf16ToUtf8CodePageKeepsEveryCharacter) {
    InCodePage utf8(ui::kUtf8CodePage);
    EXPECT_EQ(FromUtf16(u"\u00C9\u8868\U0001F680"), "\xC3\x89\xE8\xA1\xA8\xF0\x9F\x9A\x80");
    EXPECT_EQ(FromUtf16(u"a\xDC00"
                        u"b"),
              "a?b");
}

}  // namespace
