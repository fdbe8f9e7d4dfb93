#pragma once
// The character sets every platform reads the same way, whatever its own: UTF-8, ISO-8859-1 and
// Windows-1252, the code page the console's files are most often written in.
#include <string>
#include <string_view>

namespace ui {

// Every byte the character of the same number.
std::u32string Latin1ToUnicode(std::string_view text);

// Windows-1252; the five bytes it leaves undefined stay the control codes, as Windows reads them.
std::u32string Windows1252ToUnicode(std::string_view text);

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// `c` in UTF-8 at the end of `out`.
void AppendUtf8(std::string& out, char32_t c);

// In a UTF-8 character set, a text that is not valid UTF-8 is Windows-1252, written in UTF-8;
// valid UTF-8 stays as it is.
std::string Utf8OrWindows1252AsUtf8(std::string_view text);

}  // namespace ui
