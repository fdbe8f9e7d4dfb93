#pragma once
// Where the configuration lives: the folder "ini" beside the running executable, unless the user
// names another one at start. The working directory plays no part, so the console finds its
// files however it was started.
#include <string>

#include "base/Loaded.h"
#include "config/IniFile.h"

namespace config {

// The folder of the running executable, ending with "/".
std::string ExecutableFolder();

// The folder chosen with SetConfigFolder() or UseConfigFolder(), else ExecutableFolder() followed
// by "ini/"; it ends with "/".
std::string ConfigFolder();

// Chooses the configuration folder as an absolute path, so that a later change of the working
// directory cannot move it. An empty `folder` gives back the folder "ini" beside the executable.
// The folder need not exist: the tools show what the console would show without one.
void SetConfigFolder(const std::string& folder);
// The console's choice: as SetConfigFolder(), but only when `folder` is a folder that can be
// read. The folder now in use, or why `folder` cannot be.
ui::Loaded<std::string> UseConfigFolder(const std::string& folder);

// The reader of the file `name` in the configuration folder, as the screens open it. A file that
// is a link leading out of the folder is read as missing; links within it, and the folder itself
// being a link, are followed. In a UTF-8 locale a name that is not valid UTF-8 is the Windows-1252
// text the user sees, and the file named so in UTF-8 is opened when there is one, else the file
// of the name's own bytes. A folder that has gone or cannot be read is said once on stderr, and
// once more when it is back.
TIniFile InConfigFolder(const std::string& name);

// For tests only: makes ExecutableFolder() give `folder` (which should end with "/"); an empty
// `folder` gives back the executable's own. The console itself never calls it.
void SetExecutableFolderForTests(std::string folder);

}  // namespace config
