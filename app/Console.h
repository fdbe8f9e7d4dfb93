#pragma once
// The console's screens, created in their fixed order on an application.
#include "toolkit/Application.h"

namespace app {

// Creates FormBack (the main window), FormTop, FormBottom, FormLeft and FormSystem, and lets a
// reload request and a change of the display show anew what they show.
void CreateScreens(ui::TApplication& application);

}  // namespace app
