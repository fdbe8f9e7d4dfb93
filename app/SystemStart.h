#pragma once
// What the system hands a program at its start, made ready alike on every system: stdout and
// stderr reaching whoever started it, and the arguments after the program's name, paths as the
// file functions take them and texts as the console's texts are.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// On Windows a GUI program starts without stdout and stderr: where it was started from a
// command prompt they go to the prompt's console, unless they were redirected. On Linux they are
// the terminal's already.
void UseStartingConsole();

// The arguments after the program's name. On Windows they are read from the wide command line
// in UTF-8, the encoding of the programs' paths there, so that a folder named in any script is
// found.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// An argument that is a text of the console (a menu entry's caption), in the code page the
// console's texts are in: on Linux as given, in the locale's character set; on Windows the UTF-8
// argument in the ANSI code page, a character the code page lacks as "?", which reads no entry.
std::string TextArgument(std::string_view argument);

}  // namespace app
