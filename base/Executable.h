#pragma once
// Where the running executable lies, as the operating system reports it: the configuration is
// looked for beside it and error boxes carry its name, however the program was started.
#include <string>

#include "base/Loaded.h"

namespace ui {

// The executable's full path. On Windows it is UTF-8, whatever the code page, so that a folder
// named in any script is found; every path the programs form is UTF-8 there.
Loaded<std::string> ExecutablePath();

// Argument `index` of the command line, as a path: on Windows in UTF-8, taken from the command
// line's own characters rather than from `argv`, whose code page may lack some of them.
std::string PathArgument(char* argv[], int index);

// Makes stdout write its bytes as they are: on Windows a "\n" stays one byte, as on Linux.
void WriteStdoutAsBytes();

}  // namespace ui
