/*
 * Queries Windows anew on each call and keeps nothing between calls.
 */
#include "platform/windows/Monitors.h"

#include <windows.h>
// Needs the types that windows.h declares.
#include <shellscalingapi.h>

namespace ui {
namespace {

BOOL CALLBACK Add(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        // A RECT's right and bottom lie just outside it: left 1920 and right 3840 give a width of
        // 1920.
        reinterpret_cast<std::vector<Rect>*>(list)->push_back(
            {r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    // FALSE would end the enumeration; a monitor that cannot be queried is only left out.
    return TRUE;
}

}  // namespace

std::vector<Rect> WindowsMonitors() {
    std::vector<Rect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, Add, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::optional<int> MonitorPixelsPerInch(const Rect& area) {
    const RECT rect{area.Left, area.Top, area.Left + area.Width, area.Top + area.Height};
    // An area that touches no monitor gets the primary one's value.
    HMONITOR monitor = MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY);
    UINT x = 0, y = 0;
    if (!monitor || GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y) != S_OK || y == 0)
        return std::nullopt;
    return static_cast<int>(y);
}

}  // namespace ui
