#pragma once
// The ANSI code page that the console's 8-bit texts are in on Windows. Windows only.

namespace ui {

inline constexpr unsigned kUtf8CodePage = 65001;
inline constexpr unsigned kAsciiCodePage = 20127;

// GetACP(), unless a test chose another code page.
unsigned ActiveCodePage();

// For tests only: texts are read in `codePage` from now on; 0 gives back the system's. A
// process's ANSI code page is fixed at its start, so tests of other code pages need this.
void UseCodePageForTests(unsigned codePage);

}  // namespace ui
