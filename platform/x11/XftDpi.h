#pragma once
// The logical resolution that the desktop asks for on X11: the X server's Xft.dpi resource, which
// desktops set for HiDPI screens (and `xrdb` sets by hand), and which toolkits read to scale.
#include <optional>

namespace ui {

// Xft.dpi in the text of the X server's resource database (its RESOURCE_MANAGER property),
// rounded to whole pixels per inch. Nothing when the resource is missing or is no resolution a
// screen has (below 24 or above 960): such a value is a slip, and the design resolution is safer.
std::optional<int> XftDpiIn(const char* resources);

// Xft.dpi of the X display that DISPLAY names; nothing without an X display or without the
// resource. A Wayland desktop hands the same resource to X programs through XWayland; SDL 2.26
// itself tells an output's scale only through the size of a window made for high resolution.
std::optional<int> XftDpi();

}  // namespace ui
