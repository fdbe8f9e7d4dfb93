// Waits until something covers the screen of $DISPLAY from corner to corner and prints when, in
// microseconds since the epoch, so that a script can tell how long a program took to its first
// full-screen frame. Usage: first_frame_probe ROOT_COLOUR(RRGGBB) TIMEOUT_MS
// Two one-pixel reads a millisecond cost the X server next to nothing, so the probe hardly slows
// the program it watches.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

unsigned long PixelAt(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: first_frame_probe ROOT_COLOUR TIMEOUT_MS\n");
        return 2;
    }
    const unsigned long rootColour = std::strtoul(argv[1], nullptr, 16);
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int right = DisplayWidth(display, screen) - 1;
    const int bottom = DisplayHeight(display, screen) - 1;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (PixelAt(display, root, 0, 0) == rootColour ||
           PixelAt(display, root, right, bottom) == rootColour) {
        if (std::chrono::steady_clock::now() > deadline) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    XCloseDisplay(display);
    return 0;
}
