#pragma once
// A file that the tools write whole: written under a name of its own beside its destination and
// put in the destination's place only when complete, so that a failure never leaves half a file
// where the last good one was. Paths are the system's bytes on Linux and UTF-8 on Windows.
#include <cstdio>
#include <string>

namespace tools {

// A new file at `path` opened for writing in binary, never through a link or a file left at that
// name; nothing, with the reason in `error`, when it cannot be made.
std::FILE* CreateOutputFile(const std::string& path, std::string& error);
// Puts the complete file `from` in the place of `to`, replacing what is there; the reason when
// it cannot.
std::string ReplaceWith(const std::string& from, const std::string& to);
// Removes the file at `path`, if there is one.
void RemoveOutputFile(const std::string& path);

}  // namespace tools
