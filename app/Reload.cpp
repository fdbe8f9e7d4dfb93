#include "app/Reload.h"

#include "app/StartView.h"
#include "screens/Palette.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"

namespace app {
namespace {

using screens::FormLeft;

// The highlighted entry while a page is shown; of several, the last, whose text the page has.
ui::TPanel* SelectedEntry() {
    if (!FormLeft->Panel12->Visible() || !screens::FormSystem->Visible()) return nullptr;
    ui::TPanel* selected = nullptr;
    for (ui::TPanel* entry : FormLeft->Entries())
        if (entry->Color() == screens::Mauve) selected = entry;
    return selected;
}

}  // namespace

void ShowAgain() {
    if (!FormLeft->Visible()) return;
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
