#pragma once
// Where the configuration lives: the folder "ini" beside the running executable, unless a
// command-line option chose another. The working directory plays no part once the program has
// started, so the console finds its files however it was started.
#include <string>

namespace config {

// The folder of the running executable, ending with "/".
std::string ExecutableFolder();

// The folder chosen with SetConfigFolder, or else ExecutableFolder() followed by "ini/"; it
// ends with "/".
std::string ConfigFolder();

// Chooses the configuration folder, for a command-line option such as --config-dir: a relative
// `folder` is taken from the working directory now, so that the choice holds whatever happens to
// the working directory later. An empty `folder` gives back the folder beside the executable.
void SetConfigFolder(const std::string& folder);

// For tests only: makes ExecutableFolder() give `folder` (which should end with "/"); an empty
// `folder` gives back the executable's own. The console itself never calls it.
void SetExecutableFolderForTests(std::string folder);

}  // namespace config
