#pragma once
// The platform that shows the console on this system's screen.
#include <memory>

#include "base/Loaded.h"
#include "platform/screen/ScreenPlatform.h"

namespace app {

// Opened for the display the environment names; without one, the reason, for the caller to
// print after the program's name.
ui::Loaded<std::unique_ptr<ui::ScreenPlatform>> OpenScreen();

}  // namespace app
