// The status a console answers: one line of JSON that any JSON reader takes, whatever bytes the
// texts in it hold.
#include "app/ControlStatus.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The results are compared as whole texts, so the order of the fields is fixed as well as their
// values.
TEST(ControlStatus, EachFieldIsWritten) {
    const ConsoleStatus page{.What = ConsoleStatus::Shown::Page,
                             .Entry = U"Power Grid",
                             .Folder = U"/srv/wall/",
                             .ProcessId = 4242,
                             .LastError = U"Out of memory."};
    EXPECT_EQ(StatusJson(page),
              R"({"shown":"page","entry":"Power Grid","folder":"/srv/wall/","pid":4242,)"
              R"("error":"Out of memory."})");
    // What is left at its default, which has to read as "picture". An entry or error that is not
    // set is written as null, not as an empty string.
    const ConsoleStatus picture{.Folder = U"/srv/wall/", .ProcessId = 7};
    EXPECT_EQ(StatusJson(picture),
              R"({"shown":"picture","entry":null,"folder":"/srv/wall/","pid":7,"error":null})");
    const ConsoleStatus frame{.What = ConsoleStatus::Shown::Frame, .Folder = U"/", .ProcessId = 1};
    EXPECT_EQ(StatusJson(frame),
              R"({"shown":"frame","entry":null,"folder":"/","pid":1,"error":null})");
}

TEST(ControlStatus, StringsAreEscapedAndInUtf8) {
    struct Case {
        std::u32string_view Text;
        std::string_view Json;
    };
    // Control characters without a short escape become four hex digits, and 7f is treated like
    // them. A slash stays as it is, and characters beyond ASCII are written as raw UTF-8: U+20AC
    // gives e2 82 ac. A value that is no character gives ef bf bd, the replacement character
    // U+FFFD, so the output remains valid UTF-8.
    const Case cases[] = {
        {U"plain", R"("plain")"},
        {U"say \"hi\"", R"("say \"hi\"")"},
        {U"C:\\wall", R"("C:\\wall")"},
        {U"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {U"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {U"Caf\u00e9", "\"Caf\xc3\xa9\""},
        {U"\u20ac", "\"\xe2\x82\xac\""},
        {U"\U0001F600", "\"\xf0\x9f\x98\x80\""},
        {U"/", R"("/")"},
        // No character: a lone surrogate, beyond Unicode.
        {std::u32string_view(U"\xd800"), "\"\xef\xbf\xbd\""},
        {std::u32string_view(U"\x110000"), "\"\xef\xbf\xbd\""},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.Text), c.Json);
}

}  // namespace
}  // namespace app
