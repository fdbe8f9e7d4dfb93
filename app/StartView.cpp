#include "app/StartView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "screens/EntryCaption.h"
#include "screens/Palette.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "toolkit/Application.h"

namespace app {

void CoverMonitor(int index) {
    screens::MonitorIndex = index;
    // The whole rectangle, not only its corner: a maximized window takes the monitor that holds
    // most of it, and a small monitor beside a large one might otherwise lose.
    screens::FormBack->SetBounds(screens::FormBack->Owner().Screen().Monitors(index).BoundsRect);
}

void LockExit(double seconds) {
    if (std::isinf(seconds)) {
        screens::ExitControl = {.By = screens::ExitBy::Never};
        return;
    }
    screens::ExitControl = {.By = screens::ExitBy::Hold,
                            .Hold = ui::Duration(std::lround(seconds * 1000))};
}

void ShowFrame() { screens::FormBack->FormClick(screens::FormBack); }

bool ChoosePage(const std::string& text) {
    for (ui::TPanel* entry : screens::FormLeft->Entries()) {
        if (entry->Caption() != screens::EntryCaption(text)) continue;
        ClickMenuEntry(entry);
        return true;
    }
    return false;
}

namespace {

// The menu's click handler learns the clicked entry from the pointer-inside flags alone; they
// are set as a click over `entry` (none: over no entry) would find them, and put back afterwards.
void ClickAsIfPointerOver(ui::TPanel* entry, ui::TPanel* clicked) {
    const std::array entries = screens::FormLeft->Entries();
    std::array<bool, entries.size()> pointerWasInside;
    std::ranges::transform(entries, pointerWasInside.begin(),
                           [](ui::TPanel* each) { return each->MouseInClient(); });
    for (ui::TPanel* each : entries) each->SetMouseInClient(each == entry);
    clicked->Click();
    for (std::size_t n = 0; n < entries.size(); ++n)
        entries[n]->SetMouseInClient(pointerWasInside[n]);
}

}  // namespace

void ClickMenuEntry(ui::TPanel* entry) { ClickAsIfPointerOver(entry, entry); }

ui::TPanel* SelectedEntry() {
    using screens::FormLeft;
    if (!FormLeft->Panel12->Visible() || !screens::FormSystem->Visible()) return nullptr;
    ui::TPanel* selected = nullptr;
    for (ui::TPanel* entry : FormLeft->Entries())
        if (entry->Color() == screens::Mauve) selected = entry;
    return selected;
}

// Back, pressed with the pointer on it, over no menu entry: the first press leaves a page, the
// second hides the frame.
void ShowPictureAlone() {
    for (int press = 0; press < 2 && screens::FormLeft->Visible(); ++press)
        ClickAsIfPointerOver(nullptr, screens::FormBottom->Panel2);
}

}  // namespace app
