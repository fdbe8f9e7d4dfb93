/*
 * Asks the X server through RandR for screen areas, once as monitors and once as CRTCs. Both
 * queries copy the geometry into Rects before they free Xlib's memory, so the results outlive it.
 */
#include "platform/x11/X11Monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace ui {

std::optional<std::vector<Rect>> X11Monitors(Display* display) {
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors) return std::nullopt;
    std::vector<Rect> bounds;
    // Reordering Xlib's array in place puts the primary first and keeps the rest in order: A, B, C
    // with C primary gives C, A, B.
    std::stable_partition(monitors, monitors + count,
                          [](const XRRMonitorInfo& monitor) { return monitor.primary; });
    for (int index = 0; index < count; ++index)
        bounds.push_back(
            {monitors[index].x, monitors[index].y, monitors[index].width, monitors[index].height});
    XRRFreeMonitors(monitors);
    // An empty list counts as no answer here, while X11Outputs hands it back as an empty vector.
    if (bounds.empty()) return std::nullopt;
    return bounds;
}

std::optional<std::vector<Rect>> X11Outputs(Display* display) {
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources) return std::nullopt;
    std::vector<Rect> bounds;
    for (int index = 0; index < resources->ncrtc; ++index) {
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[index]);
        if (!crtc) continue;
        // A CRTC without a mode is switched off and shows no area.
        if (crtc->mode != None)
            bounds.push_back(
                {crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)});
        XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(resources);
    return bounds;
}

void X11DisplayCloser::operator()(Display* display) const { XCloseDisplay(display); }

X11Connection OpenX11Connection() { return X11Connection(XOpenDisplay(nullptr)); }

}  // namespace ui
