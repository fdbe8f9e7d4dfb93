// Clicks on the screen of $DISPLAY through XTest and times how long the clicked program takes to
// put its answer on the screen: from the click to the moment a box of the screen shows what it
// shows once the program has settled. The box is read with MIT-SHM (XShmGetImage), so that a
// read is one copy in the server and none through the socket.
//
// Usage: click_probe BOX CLICKS TIMEOUT_MS POINT...
//   BOX    the part of the screen the click must change, WIDTHxHEIGHT+LEFT+TOP
//   POINT  where to click, X,Y; the clicks go to the points in turn
// Prints the milliseconds of each click, one a line. A click that leaves the box as it was is no
// answer: the probe then says so and exits with 1, rather than report a time.
//
// Before each click the pointer is moved to the point and the box must have stayed the same for
// a while, so that neither hover effects nor the last click's drawing are counted. Clicks are at
// least a double-click time apart, so that each one counts as a click of its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pixels = std::vector<char>;

// How long the box must stay the same to count as settled.
constexpr auto kSettled = std::chrono::milliseconds(400);
// Longer than any desktop's double-click time.
constexpr auto kBetweenClicks = std::chrono::milliseconds(700);
// A pause between reads, so that the reading leaves the server and the processors to the
// program that is timed.
constexpr auto kPollInterval = std::chrono::microseconds(200);

struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct Point {
    int X = 0, Y = 0;
};

std::optional<Box> ParseBox(const char* text) {
    Box box;
    if (std::sscanf(text, "%dx%d+%d+%d", &box.Width, &box.Height, &box.Left, &box.Top) != 4 ||
        box.Width <= 0 || box.Height <= 0)
        return std::nullopt;
    return box;
}

std::optional<Point> ParsePoint(const char* text) {
    Point point;
    if (std::sscanf(text, "%d,%d", &point.X, &point.Y) != 2) return std::nullopt;
    return point;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The box of the root window, read into a shared-memory image.
class BoxReader {
public:
    BoxReader(Display* display, const Box& box) : display_(display), box_(box) {
        const int screen = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                            ZPixmap, nullptr, &segment_, box.Width, box.Height);
        if (!image_) return;
        segment_.shmid =
            shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        if (segment_.shmid < 0) return;
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ =
            segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment_);
        XSync(display, False);
        // Gone once both sides have detached, however the probe ends.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~BoxReader() {
        if (attached_) XShmDetach(display_, &segment_);
        if (segment_.shmaddr && segment_.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(segment_.shmaddr);
        if (!image_) return;
        image_->data = nullptr;  // the segment's, not the heap's
        XDestroyImage(image_);
    }
    BoxReader(const BoxReader&) = delete;
    BoxReader& operator=(const BoxReader&) = delete;

    bool Ready() const { return attached_; }

    // Reads the box and tells whether it differs from `pixels`, which then holds the box.
    bool ReadChanged(Pixels& pixels) {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, box_.Left, box_.Top, AllPlanes);
        const std::size_t size = static_cast<std::size_t>(image_->bytes_per_line) * image_->height;
        if (pixels.size() == size && std::memcmp(pixels.data(), image_->data, size) == 0)
            return false;
        pixels.assign(image_->data, image_->data + size);
        return true;
    }

private:
    Display* display_;
    Box box_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

// Reads until the box has not changed for kSettled; returns the last moment it changed, or
// nothing when it did not settle before the deadline.
std::optional<Clock::time_point> WaitSettled(BoxReader& reader, Pixels& pixels,
                                             Clock::time_point lastChange,
                                             Clock::time_point deadline) {
    while (Clock::now() - lastChange < kSettled) {
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
        if (reader.ReadChanged(pixels)) lastChange = Clock::now();
    }
    return lastChange;
}

void Click(Display* display) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Clicks the points in turn and prints the milliseconds from each click to the box's settled
// answer; 1 when a click goes unanswered.
int TimeClicks(Display* display, BoxReader& reader, const Box& box, int clicks, int timeoutMs,
               const std::vector<Point>& points) {
    const auto timeout = std::chrono::milliseconds(timeoutMs);
    Pixels shown;
    reader.ReadChanged(shown);
    auto lastClick = Clock::now() - kBetweenClicks;
    for (int n = 0; n < clicks; ++n) {
        const Point& point = points[n % points.size()];
        XTestFakeMotionEvent(display, DefaultScreen(display), point.X, point.Y, CurrentTime);
        XFlush(display);
        if (!WaitSettled(reader, shown, Clock::now(), Clock::now() + timeout)) {
            std::fprintf(stderr, "click_probe: the box did not settle within %d ms\n", timeoutMs);
            return 1;
        }
        std::this_thread::sleep_until(lastClick + kBetweenClicks);
        const Pixels before = shown;
        lastClick = Clock::now();
        Click(display);
        const std::optional<Clock::time_point> answered =
            WaitSettled(reader, shown, lastClick, lastClick + timeout);
        if (!answered) {
            std::fprintf(stderr, "click_probe: the box did not settle within %d ms of click %d\n",
                         timeoutMs, n + 1);
            return 1;
        }
        if (shown == before) {
            std::fprintf(stderr,
                         "click_probe: click %d at (%d, %d) changed no pixel of the box "
                         "%dx%d+%d+%d\n",
                         n + 1, point.X, point.Y, box.Width, box.Height, box.Left, box.Top);
            return 1;
        }
        std::printf("%.2f\n", Milliseconds(*answered - lastClick));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Box> box = argc >= 5 ? ParseBox(argv[1]) : std::nullopt;
    const int clicks = argc >= 5 ? std::atoi(argv[2]) : 0;
    const int timeoutMs = argc >= 5 ? std::atoi(argv[3]) : 0;
    std::vector<Point> points;
    for (int n = 4; n < argc; ++n)
        if (const std::optional<Point> point = ParsePoint(argv[n])) points.push_back(*point);
    if (!box || clicks <= 0 || timeoutMs <= 0 || points.empty() ||
        static_cast<int>(points.size()) != argc - 4) {
        std::fprintf(stderr, "usage: click_probe WIDTHxHEIGHT+LEFT+TOP CLICKS TIMEOUT_MS X,Y...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "click_probe: cannot open the display\n");
        return 2;
    }
    int unused = 0;
    if (!XShmQueryExtension(display) ||
        !XTestQueryExtension(display, &unused, &unused, &unused, &unused)) {
        std::fprintf(stderr, "click_probe: the X server offers no MIT-SHM or no XTEST\n");
        return 2;
    }
    BoxReader reader(display, *box);
    if (!reader.Ready()) {
        std::fprintf(stderr, "click_probe: no shared memory for the box\n");
        return 2;
    }
    // The connection ends with the process, after the reader has let go of its segment.
    return TimeClicks(display, reader, *box, clicks, timeoutMs, points);
}
