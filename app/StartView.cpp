#include "app/StartView.h"

#include <array>

#include "screens/Unitleft.h"
#include "screens/unitback.h"
#include "ui/Screen.h"

namespace app {

void CoverMonitor(int index) {
    screens::MonitorIndex = index;
    // The whole rectangle, not only its corner: a maximized window takes the monitor that holds
    // most of it, and a small monitor beside a large one might otherwise lose.
    screens::FormBack->SetBounds(ui::Screen->Monitors(index).BoundsRect);
}

void ShowFrame() { screens::FormBack->FormClick(screens::FormBack); }

bool ChoosePage(const std::string& text) {
    using screens::FormLeft;
    const std::array entries{FormLeft->Panel1,  FormLeft->Panel2, FormLeft->Panel3,
                             FormLeft->Panel4,  FormLeft->Panel5, FormLeft->Panel6,
                             FormLeft->Panel7,  FormLeft->Panel8, FormLeft->Panel9,
                             FormLeft->Panel10, FormLeft->Panel11};
    for (ui::TPanel* entry : entries) {
        // An entry shows its text with the one blank the reading appends.
        if (entry->Caption() != text + " ") continue;
        // The menu picks the entry under the pointer; for this one click, that is this entry.
        const bool pointerWasInside = entry->MouseInClient();
        entry->SetMouseInClient(true);
        entry->Click();
        entry->SetMouseInClient(pointerWasInside);
        return true;
    }
    return false;
}

}  // namespace app
