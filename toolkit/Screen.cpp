/*
 * Asks the platform for its monitors on every call; a negative index also gives the first.
 */
#include "toolkit/Screen.h"

namespace ui {

TMonitor TScreen::Monitors(int index) const {
    std::vector<Rect> monitors = platform_.Monitors();
    if (monitors.empty()) return {};
    if (index < 0 || index >= static_cast<int>(monitors.size())) index = 0;
    return {monitors[index]};
}

}  // namespace ui
