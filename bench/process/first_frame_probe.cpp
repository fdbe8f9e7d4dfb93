// Watches the screen of $DISPLAY for a program's first frame and prints when it came, in
// microseconds since the epoch. Usage: first_frame_probe ROOT_COLOUR(RRGGBB) TIMEOUT_MS [cpu]
// With "cpu", the caller writes the program's process id on a line of the probe's stdin once it
// has started it, and the probe prints after the time the processor time in nanoseconds that the
// program had taken when its first frame was seen: a figure that a busy machine stretches far
// less than the time.
//
// Once the screen shows only the root colour, the probe says "ready" on stdout, and the caller
// then starts the program. The probe reads the screen's middle row and
// middle column every millisecond and keeps each change with its time. Once no pixel of the root
// colour is left and the screen has not changed for a second, the program has settled; its first
// frame is the first moment the screen looked as it does now. A window mapped before the program
// has drawn into it (black, say) is not a first frame, and a program that never draws gets none:
// exit code 1, with what the screen showed. Two small reads a millisecond cost the X server next
// to nothing, so the probe hardly slows the program it watches.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pixels = std::vector<unsigned long>;

constexpr auto kSettled = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

class ScreenStrips {
public:
    explicit ScreenStrips(Display* display)
        : display_(display),
          root_(DefaultRootWindow(display)),
          width_(DisplayWidth(display, DefaultScreen(display))),
          height_(DisplayHeight(display, DefaultScreen(display))) {}

    // The middle row, then the middle column.
    Pixels Read() const {
        Pixels pixels;
        pixels.reserve(width_ + height_);
        Append(pixels, 0, height_ / 2, width_, 1);
        Append(pixels, width_ / 2, 0, 1, height_);
        return pixels;
    }

private:
    void Append(Pixels& pixels, int x, int y, int width, int height) const {
        XImage* image = XGetImage(display_, root_, x, y, width, height, AllPlanes, ZPixmap);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
        XDestroyImage(image);
    }

    Display* display_;
    Window root_;
    int width_;
    int height_;
};

struct Change {
    std::chrono::system_clock::time_point At;
    Pixels Shown;
    long long ProcessorNs = 0;  // the program's, when the change was seen
};

// The nanoseconds that all threads of the process have run so far; 0 without a process.
long long ProcessorNs(long pid) {
    if (pid <= 0) return 0;
    long long sum = 0;
    std::error_code failed;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, failed)) {
        std::ifstream stat(task.path() / "schedstat");
        long long ran = 0;
        if (stat >> ran) sum += ran;
    }
    return sum;
}

long long RootPixels(const Pixels& pixels, unsigned long rootColour) {
    return std::count(pixels.begin(), pixels.end(), rootColour);
}

long long Microseconds(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool withProcessor = argc == 4 && std::strcmp(argv[3], "cpu") == 0;
    if (argc != 3 && !withProcessor) {
        std::fprintf(stderr, "usage: first_frame_probe ROOT_COLOUR TIMEOUT_MS [cpu]\n");
        return 2;
    }
    const unsigned long rootColour = std::strtoul(argv[1], nullptr, 16);
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
        return 2;
    }
    const ScreenStrips strips(display);
    // A program that has just ended may still show until the server has heard of it.
    const auto deadline = Clock::now() + timeout;
    Pixels shown = strips.Read();
    const auto sampled = static_cast<long long>(shown.size());
    while (RootPixels(shown, rootColour) != sampled) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "first_frame_probe: the screen shows more than the root colour\n");
            return 2;
        }
        std::this_thread::sleep_for(kPollInterval);
        shown = strips.Read();
    }
    std::vector<Change> changes{{std::chrono::system_clock::now(), std::move(shown)}};
    std::printf("ready\n");
    std::fflush(stdout);
    long pid = 0;
    if (withProcessor && std::scanf("%ld", &pid) != 1) {
        std::fprintf(stderr, "first_frame_probe: no process id on stdin\n");
        return 2;
    }

    auto lastChange = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(kPollInterval);
        shown = strips.Read();
        if (shown != changes.back().Shown) {
            changes.push_back(
                {std::chrono::system_clock::now(), std::move(shown), ProcessorNs(pid)});
            lastChange = Clock::now();
        } else if (RootPixels(shown, rootColour) == 0 && Clock::now() - lastChange >= kSettled) {
            break;
        }
        if (Clock::now() > deadline) {
            std::fprintf(stderr,
                         "first_frame_probe: no settled frame within %d ms: %lld of %lld sampled "
                         "pixels show the root colour, %zu changes seen\n",
                         std::atoi(argv[2]), RootPixels(changes.back().Shown, rootColour), sampled,
                         changes.size() - 1);
            return 1;
        }
    }
    const Change& first = *std::find_if(changes.begin(), changes.end(), [&](const Change& c) {
        return c.Shown == changes.back().Shown;
    });
    if (withProcessor)
        std::printf("%lld %lld\n", Microseconds(first.At), first.ProcessorNs);
    else
        std::printf("%lld\n", Microseconds(first.At));
    XCloseDisplay(display);
    return 0;
}
