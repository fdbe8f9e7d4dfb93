#pragma once
// The desktop the console shows on, as Windows names it: the window station and desktop of the
// process (WinSta0\Default for the user's own), in the logon session it runs in.
#include <string>

namespace ui {

// "WinSta0\Default"; in UTF-8.
std::string DesktopName();
// The same desktop, told apart from the desktops of other sessions: "session 1 WinSta0\Default".
std::string SessionDesktop();

}  // namespace ui
