#include "app/Reload.h"

#include <algorithm>
#include <array>
#include <utility>

#include "screens/Palette.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"

namespace app {
namespace {

using screens::FormLeft;

std::array<ui::TPanel*, 11> MenuEntries() {
    return {FormLeft->Panel1, FormLeft->Panel2,  FormLeft->Panel3, FormLeft->Panel4,
            FormLeft->Panel5, FormLeft->Panel6,  FormLeft->Panel7, FormLeft->Panel8,
            FormLeft->Panel9, FormLeft->Panel10, FormLeft->Panel11};
}

// The highlighted entry while a page is shown; of several, the last, whose text the page has.
ui::TPanel* SelectedEntry() {
    if (!FormLeft->Panel12->Visible() || !screens::FormSystem->Visible()) return nullptr;
    ui::TPanel* selected = nullptr;
    for (ui::TPanel* entry : MenuEntries())
        if (entry->Color() == screens::Mauve) selected = entry;
    return selected;
}

// The menu's click handler learns the clicked entry from the pointer-inside flags alone; they
// are set as a click on `entry` would find them, and put back afterwards.
void ClickMenuEntry(ui::TPanel* entry) {
    std::array<std::pair<ui::TPanel*, bool>, 11> pointerInside;
    std::ranges::transform(MenuEntries(), pointerInside.begin(), [&](ui::TPanel* each) {
        std::pair saved{each, each->MouseInClient()};
        each->SetMouseInClient(each == entry);
        return saved;
    });
    FormLeft->Panel1->OnClick(entry);
    for (auto [each, inside] : pointerInside) each->SetMouseInClient(inside);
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
