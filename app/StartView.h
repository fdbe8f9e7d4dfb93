#pragma once
// What the console shows at start when a kiosk asks for more than the picture: another monitor,
// the frame of bars, a chosen page. Each step does what the user's own action would do.
#include <string>

#include "toolkit/Panel.h"

namespace app {

// Puts the background screen on monitor `index` (counted from 0) before it is first shown.
void CoverMonitor(int index);

// The exit control ends the console only after a press held `seconds` long; never when that is
// infinite.
void LockExit(double seconds);

// Lays the bars out as the first click on the picture does. The main window must be shown.
void ShowFrame();

// Chooses the menu entry that reads `text`, as a click on it does; false when no entry reads so.
// The frame must be shown.
bool ChoosePage(const std::string& text);
// Clicks the menu entry `entry`, whatever the pointer is over. The frame must be shown.
void ClickMenuEntry(ui::TPanel* entry);

// The highlighted entry while a page is shown; of several, the last, whose text the page has.
ui::TPanel* SelectedEntry();
// Goes back to the picture alone, as the back control does when pressed until the frame is gone:
// from a page to the start page, from there to the picture.
void ShowPictureAlone();

}  // namespace app
