/*
 * Names the active ANSI code page by number, as in "code page 1252".
 */
#include <windows.h>

#include "tools/check/CharsetName.h"

namespace tools::check {

std::string CharsetName() { return "code page " + std::to_string(GetACP()); }

}  // namespace tools::check
