#pragma once
// The one hold on iconv: a converter between two character sets, closed when it goes. Both ways
// the texts are converted (the locale's set to Unicode for drawing, a UTF-16 file to the
// locale's set for reading) go through it.
#include <iconv.h>

#include <cstddef>

namespace ui {

class Iconv {
public:
    // A converter from `from` to `to`; not open when iconv does not know one of them.
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(Iconv&& other) noexcept;
    Iconv& operator=(Iconv&&) = delete;

    bool IsOpen() const;

    // Converts from `in` into `out` as far as it can, moving both on. Answers 0 when the whole
    // input went, else why it stopped: E2BIG (`out` is full), EILSEQ (a byte sequence that is no
    // character) or EINVAL (the input ends inside a character).
    int Convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft);
    // Writes out what a stateful character set still holds, and starts afresh.
    int Finish(char*& out, std::size_t& outLeft);
    // Forgets any state left by an earlier text.
    void Reset();

private:
    iconv_t descriptor_;
};

}  // namespace ui
