#include "app/Reload.h"

#include "app/StartView.h"
#include "screens/Unitleft.h"
#include "screens/unitback.h"

namespace app {

void ShowAgain() {
    if (!screens::FormLeft->Visible()) return;
    ui::TPanel* selected = SelectedEntry();
    screens::FormBack->FormClick(screens::FormBack);
    if (selected) ClickMenuEntry(selected);
}

void FollowDisplay() {
    screens::FormBack->FormCreate(screens::FormBack);
    screens::FormBack->Maximize();
    ShowAgain();
}

}  // namespace app
