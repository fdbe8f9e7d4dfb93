// A Linux program inherits its terminal's streams, and its arguments and texts share the
// locale's character set.
#include "app/SystemStart.h"

namespace app {

void UseStartingConsole() {}

std::string TextArgument(std::string_view argument) { return std::string(argument); }

}  // namespace app
