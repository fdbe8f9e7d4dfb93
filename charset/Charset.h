#pragma once
// The console's texts are 8-bit strings in the locale's character set; glyphs are looked up by
// Unicode character. This is the one place where the two meet.
#include <string>
#include <string_view>

namespace ui {

// The text in Unicode, read in the character set of the current locale (LC_CTYPE). Bytes that
// form no character there each become U+FFFD, so that a broken text still shows where it is
// broken. In a UTF-8 locale a text that is not valid UTF-8 is read as Windows-1252: files edited
// on Windows are written in that code page, and reading them so shows "Café", not "Caf" and a
// box. In the plain C or POSIX locale, whose character set is ASCII, texts are read as
// ISO-8859-1: every byte is a character, as in the 8-bit code pages these texts are written in.
// Called on the event loop's thread only.
std::u32string ToUnicode(std::string_view text);

// Whether the locale's character set is ASCII (the plain C or POSIX locale), whose bytes above
// 127 ToUnicode reads as ISO-8859-1.
bool LocaleCharsetIsAscii();

// The text in the locale's character set as ToUnicode reads it: unchanged, except that in a UTF-8
// locale a text that is not valid UTF-8 is read as Windows-1252 and written out in UTF-8.
std::string InLocaleCharset(std::string_view text);

}  // namespace ui
