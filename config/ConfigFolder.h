#pragma once
// Where the configuration lives: the folder "ini" beside the running executable. Neither the
// working directory nor the command line plays a part, so the console finds its files however
// it was started.
#include <string>

namespace config {

// The folder of the running executable, ending with "/".
std::string ExecutableFolder();

// ExecutableFolder() followed by "ini/".
std::string ConfigFolder();

// For tests only: makes ExecutableFolder() give `folder` (which should end with "/"); an empty
// `folder` gives back the executable's own. The console itself never calls it.
void SetExecutableFolderForTests(std::string folder);

}  // namespace config
