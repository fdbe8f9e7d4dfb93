#pragma once
// The program's 8-bit character set, changed for one test and given back at its end: a locale's
// on Linux, the ANSI code page on Windows, where a process cannot change its own.
#include <string>

namespace test_support {

enum class Charset {
    Utf8,   // C.UTF-8 on Linux, code page 65001 on Windows
    Ascii,  // the C locale on Linux, code page 20127 on Windows
};

class ScopedCharset {
public:
    explicit ScopedCharset(Charset charset);
    ~ScopedCharset();
    ScopedCharset(const ScopedCharset&) = delete;
    ScopedCharset& operator=(const ScopedCharset&) = delete;

    // Whether the system has the character set (a Linux machine may lack C.UTF-8).
    bool Taken() const { return taken_; }

private:
    std::string previous_;
    bool taken_;
};

}  // namespace test_support
