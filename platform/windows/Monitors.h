#pragma once
// The monitors as Windows lists them and the resolution each asks for. The process is aware of
// each monitor's resolution (SDL declares it so when it starts), so the rectangles are in real
// pixels and the resolution is the one the user chose in the display settings.
#include <optional>
#include <vector>

#include "gfx/Geometry.h"

namespace ui {

// The monitors in EnumDisplayMonitors' order, whole rectangles (task bars included), desktop
// coordinates.
std::vector<Rect> WindowsMonitors();

// The pixels per inch that the monitor holding the most of `area` asks for (its effective DPI);
// nothing where Windows cannot say.
std::optional<int> MonitorPixelsPerInch(const Rect& area);

}  // namespace ui
