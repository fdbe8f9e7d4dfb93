#pragma once
// Where the configuration lives: the folder "ini" beside the running executable, unless the user
// names another one at start. The working directory plays no part, so the console finds its
// files however it was started.
#include <string>

#include "base/Loaded.h"
#include "config/IniFile.h"

namespace config {

// The folder of the running executable, ending with its separator ("/" on Linux, "\" on
// Windows, where it is UTF-8).
std::string ExecutableFolder();

// The folder chosen with SetConfigFolder() or UseConfigFolder(), else ExecutableFolder() followed
// by "ini" and the separator; it ends with the separator.
std::string ConfigFolder();

// Chooses the configuration folder as an absolute path, so that a later change of the working
// directory cannot move it. An empty `folder` gives back the folder "ini" beside the executable.
// The folder need not exist: the tools show what the console would show without one.
void SetConfigFolder(const std::string& folder);
// The console's choice: as SetConfigFolder(), but only when `folder` is a folder that can be
// read. The folder now in use, or why `folder` cannot be.
ui::Loaded<std::string> UseConfigFolder(const std::string& folder);

// The reader of the file `name` in the configuration folder, as the screens open it. A name that
// cannot name a file of the folder gives a reader on no file, which gives every default: one with
// "/" or a zero byte, and on Windows one that Windows cannot open as a file (\ : * ? " < > |,
// control characters, device names such as CON or COM1.ini, a trailing dot or space). A file that
// is a link leading out of the folder is read as missing; links within it, and the folder itself
// being a link, are followed. The name is the text the user sees: on Linux in a UTF-8 locale a
// name that is not valid UTF-8 is Windows-1252, and the file named so in UTF-8 is opened when
// there is one, else the file of the name's own bytes; on Windows the name in the ANSI code page
// opens the file of that name (read as Windows-1252 where the code page is UTF-8 and the name is
// not). A folder that has gone or cannot be read is said once on stderr, and once more when it is
// back.
TIniFile InConfigFolder(const std::string& name);

// For tests only: makes ExecutableFolder() give `folder` (which should end with a separator); an
// empty `folder` gives back the executable's own. The console itself never calls it.
void SetExecutableFolderForTests(std::string folder);

}  // namespace config
