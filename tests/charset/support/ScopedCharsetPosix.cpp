/*
 * Switches LC_CTYPE alone for one test and then puts the earlier locale back.
 */
#include <clocale>

#include "tests/charset/support/ScopedCharset.h"

namespace test_support {

namespace {

const char* LocaleOf(Charset charset) { return charset == Charset::Utf8 ? "C.UTF-8" : "C"; }

}  // namespace

// The old name is copied first, since the second setlocale call may overwrite the string it points
// to.
ScopedCharset::ScopedCharset(Charset charset)
    : previous_(std::setlocale(LC_CTYPE, nullptr)),
      taken_(std::setlocale(LC_CTYPE, LocaleOf(charset)) != nullptr) {}

ScopedCharset::~ScopedCharset() { std::setlocale(LC_CTYPE, previous_.c_str()); }

}  // namespace test_support
