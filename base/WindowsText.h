#pragma once
// UTF-8 and the UTF-16 of the Windows API: paths are kept in UTF-8 and become wide characters
// only where a file is opened. Windows only.
#include <string>
#include <string_view>

namespace ui {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// What GetLastError() says, in words: "The system cannot find the file specified."
std::string LastErrorText();

}  // namespace ui
