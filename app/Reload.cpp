#include "app/Reload.h"

#include "app/StartView.h"
#include "screens/Unitleft.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace app {

void ShowAgain() {
    if (!screens::FormLeft->Visible()) return;
    ui::TPanel* selected = SelectedEntry();
    screens::FormBack->FormClick(screens::FormBack);
    if (selected) ClickMenuEntry(selected);
}

// The picture's click fits the title before it widens the top bar, which the bar's first showing
// makes good; a bar shown already that takes another width here has its title fitted again.
void FollowDisplay() {
    screens::FormBack->FormCreate(screens::FormBack);
    screens::FormBack->Maximize();
    ShowAgain();
    if (screens::FormTop->Visible()) screens::FormTop->Panel3Resize(screens::FormTop);
}

}  // namespace app
