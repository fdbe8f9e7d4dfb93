#pragma once
// The console's whole run on the real display, as the options ask for it.
#include "app/Options.h"

namespace app {

// Returns the process's exit code: 0 after an orderly end, 1 when the console could not start,
// 2 when an option names something that is not there.
int RunConsole(const Options& options);

}  // namespace app
