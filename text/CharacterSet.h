#pragma once
// Which 8-bit character set captions are read in now. The same bytes read differently in another,
// so what was made from them is made again when it changes: the locale's on Linux, which a
// program may change while it runs; the ANSI code page on Windows.
#include <string>

namespace ui {

std::string CurrentCharacterSet();

}  // namespace ui
