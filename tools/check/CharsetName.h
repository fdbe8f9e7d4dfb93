#pragma once
// The name of the character set the console reads its texts in, for findings about bytes.
#include <string>

namespace tools::check {

// The locale's character set on Linux ("ANSI_X3.4-1968"), the ANSI code page on Windows
// ("code page 1252").
std::string CharsetName();

}  // namespace tools::check
