#include "app/Console.h"

#include "app/Reload.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace app {

void CreateScreens(ui::TApplication& application) {
    application.CreateForm(screens::FormBack);
    application.CreateForm(screens::FormTop);
    application.CreateForm(screens::FormBottom);
    application.CreateForm(screens::FormLeft);
    application.CreateForm(screens::FormSystem);
    application.OnReload = ShowAgain;
    application.OnDisplayChange = FollowDisplay;
}

}  // namespace app
