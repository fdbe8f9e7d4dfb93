/*
 * Overrides the program's code page for one test; passing 0 goes back to the system's ANSI code
 * page.
 */
#include "charset/CodePage.h"
#include "tests/charset/support/ScopedCharset.h"

namespace test_support {

ScopedCharset::ScopedCharset(Charset charset) : taken_(true) {
    ui::UseCodePageForTests(charset == Charset::Utf8 ? ui::kUtf8CodePage : ui::kAsciiCodePage);
}

ScopedCharset::~ScopedCharset() { ui::UseCodePageForTests(0); }

}  // namespace test_support
