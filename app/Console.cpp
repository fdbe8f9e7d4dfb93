/*
 * Builds the console's five screens, the background before the four overlays above it, and then
 * connects the reload and display-change events to their handlers.
 */
#include "app/Console.h"

#include "app/Reload.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace app {

void CreateBackground(ui::TApplication& application) { application.CreateForm(screens::FormBack); }

void CreateOverlays(ui::TApplication& application) {
    application.CreateForm(screens::FormTop);
    application.CreateForm(screens::FormBottom);
    application.CreateForm(screens::FormLeft);
    application.CreateForm(screens::FormSystem);
    // Both handlers are set only after the four forms above have been created.
    application.OnReload = ShowAgain;
    application.OnDisplayChange = FollowDisplay;
}

void CreateScreens(ui::TApplication& application) {
    CreateBackground(application);
    CreateOverlays(application);
}

}  // namespace app
