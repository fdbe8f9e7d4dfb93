#pragma once
// The console's screens, created in their fixed order on an application.
#include "toolkit/Application.h"

namespace app {

// Creates FormBack, the main window: the picture alone, which needs no text.
void CreateBackground(ui::TApplication& application);
// Creates FormTop, FormBottom, FormLeft and FormSystem above it, and lets a reload request and a
// change of the display show anew what they show.
void CreateOverlays(ui::TApplication& application);
// Both, in that order.
void CreateScreens(ui::TApplication& application);

}  // namespace app
