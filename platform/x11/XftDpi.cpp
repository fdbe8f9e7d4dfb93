/*
 * Finds the desktop's text resolution by parsing the server's resource string into a temporary Xrm
 * database.
 */
#include "platform/x11/XftDpi.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace ui {
namespace {

constexpr double kLowest = 24;
constexpr double kHighest = 960;

}  // namespace

std::optional<int> XftDpiIn(const char* resources) {
    if (!resources) return std::nullopt;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    std::optional<int> dpi;
    char* type = nullptr;
    XrmValue value{};
    // The same lookup as Xft's own: "Xft.dpi", also when written with a wildcard ("*dpi").
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        // The size counts the closing NUL: "96" arrives as 3 bytes and gives 2 characters.
        const std::string text(value.addr, value.size > 0 ? value.size - 1 : 0);
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // An unmoved end means that no number was read. Text after a number is ignored, NaN fails
        // both comparisons, and 95.5 becomes 96.
        if (end != text.c_str() && number >= kLowest && number <= kHighest)
            dpi = static_cast<int>(std::lround(number));
    }
    XrmDestroyDatabase(database);
    return dpi;
}

std::optional<int> XftDpi() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    // The resource string belongs to the display, so it is parsed before the connection closes.
    std::optional<int> dpi = XftDpiIn(XResourceManagerString(display));
    XCloseDisplay(display);
    return dpi;
}

}  // namespace ui
