/*
 * Runs an Xvfb child process, learns its display number through a pipe and works on its screen as
 * an ordinary X client. The constructor puts that number into DISPLAY, so whatever opens a display
 * later in this process, and the tools run through the shell, reach the same server; the object
 * must therefore exist before the platform under test is opened. One connection, held for the
 * object's lifetime, serves the screenshots and the covering window. DISPLAY keeps its value after
 * the destructor has ended the server.
 */
#include "tests/sdl/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Xvfb writes its display number to this descriptor once it accepts connections.
constexpr int kDisplayNumberFd = 3;

// The length of 1024 counts 32-bit units, so up to 4096 bytes of title are read. A window without
// the property yields an empty string.
std::string TitleOf(Display* connection, Window window) {
    Atom type;
    int format;
    unsigned long length, left;
    unsigned char* data = nullptr;
    XGetWindowProperty(connection, window, XInternAtom(connection, "_NET_WM_NAME", False), 0, 1024,
                       False, XInternAtom(connection, "UTF8_STRING", False), &type, &format,
                       &length, &left, &data);
    std::string title = data ? std::string(reinterpret_cast<char*>(data), length) : "";
    if (data) XFree(data);
    return title;
}

// The top-level window titled `title`, or None.
Window FindTitled(Display* connection, const std::string& title) {
    Window root, parent, found = None;
    Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are looked at, so a window that a window manager had put
    // inside a frame would not be found.
    XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
    for (unsigned index = 0; index < count && found == None; ++index)
        if (TitleOf(connection, children[index]) == title) found = children[index];
    if (children) XFree(children);
    return found;
}

// Reads byte by byte up to the newline, which is dropped: "99\n" gives "99". End of file also ends
// the line, so a writer that exits without a word gives an empty string.
std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// In the forked child: Xvfb with its display number written to `numberFd`, its output dropped,
// and ended by the kernel when the test process dies, so that a crashed test leaves no server.
[[noreturn]] void StartServer(const char* const* argv, int numberFd, pid_t parent) {
    // The pipe was opened close-on-exec. dup2 clears that flag on its copy but does nothing when
    // both descriptors are equal, so in that case it is cleared by hand.
    if (numberFd == kDisplayNumberFd)
        fcntl(numberFd, F_SETFD, 0);
    else
        dup2(numberFd, kDisplayNumberFd);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal is not sent for a parent that died before prctl. Comparing the parent's id
    // afterwards closes that gap.
    if (getppid() == parent) execvp(argv[0], const_cast<char* const*>(argv));
    // _exit skips the exit handlers and stdio buffers copied from the test process.
    _exit(127);
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    // Width, height and colour depth, for example "1024x768x24".
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(kDisplayNumberFd);
    // -noreset: the server keeps the screen as it is when clients come and go (xdotool, the
    // platform under test); without it the last client to leave resets it.
    std::vector<const char*> argv{"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                                  screen.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
    const pid_t parent = getpid();
    server_ = fork();
    if (server_ == 0) StartServer(argv.data(), pipeFds[1], parent);
    // The parent's copy of the write end must go before the read; otherwise a server that fails to
    // start would never produce end of file and ReadLine would hang.
    close(pipeFds[1]);
    const bool spawned = server_ > 0;
    const std::string number = spawned ? ReadLine(pipeFds[0]) : "";
    close(pipeFds[0]);
    // Covers a failed fork as well as a server that ended before writing its number.
    if (number.empty()) throw std::runtime_error("Xvfb did not start");

    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_) throw std::runtime_error("cannot connect to Xvfb at " + name_);
}

VirtualDisplay::~VirtualDisplay() {
    // The connection is closed while the server still runs, because Xlib ends the whole process
    // when it finds its connection broken.
    if (connection_) XCloseDisplay(connection_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

ui::Bitmap VirtualDisplay::Screenshot() const {
    const int screen = DefaultScreen(connection_);
    const int width = DisplayWidth(connection_, screen);
    const int height = DisplayHeight(connection_, screen);
    // An image of the root window includes the windows shown on top of it.
    XImage* image = XGetImage(connection_, RootWindow(connection_, screen), 0, 0, width, height,
                              AllPlanes, ZPixmap);
    ui::Bitmap shot(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot.At(x, y) = static_cast<ui::Pixel>(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return shot;
}

void VirtualDisplay::CoverAndUncover(const ui::Rect& area) const {
    const int screen = DefaultScreen(connection_);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(connection_, screen);
    // Keeps a window manager, if there is one, from placing or framing the cover.
    attributes.override_redirect = True;
    const Window cover =
        XCreateWindow(connection_, RootWindow(connection_, screen), area.Left, area.Top, area.Width,
                      area.Height, 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(connection_, cover);
    // The server has handled the mapping before the window is destroyed, and the destruction
    // before this method returns.
    XSync(connection_, False);
    XDestroyWindow(connection_, cover);
    XSync(connection_, False);
}

VirtualDisplay::ClosedWindow VirtualDisplay::CloseWindowTitled(const std::string& title) const {
    // A connection of its own: the caller may be blocked in the window on another thread.
    Display* connection = XOpenDisplay(name_.c_str());
    if (!connection) return {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    Window dialog = None;
    // The search comes before the look at the clock, so at least one search is made however late
    // it is.
    while ((dialog = FindTitled(connection, title)) == None &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ClosedWindow closed;
    if (dialog != None) {
        Window owner = None;
        closed.Came = true;
        closed.HasOwner = XGetTransientForHint(connection, dialog, &owner) && owner != None;
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = dialog;
        close.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        // Format 32 makes the server read the data as the longs filled in below: the protocol,
        // then a timestamp.
        close.xclient.format = 32;
        close.xclient.data.l[0] =
            static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window.
        // XCloseDisplay below flushes it out.
        XSendEvent(connection, dialog, False, NoEventMask, &close);
    }
    XCloseDisplay(connection);
    return closed;
}

// The shell splits the string into words, so "mousemove 150 80 click 1" arrives as five arguments.
bool VirtualDisplay::Xdotool(const std::string& arguments) const {
    return std::system(("timeout 20 xdotool " + arguments).c_str()) == 0;
}

bool VirtualDisplay::Xrandr(const std::string& arguments) const {
    return std::system(("timeout 20 xrandr " + arguments + " >/dev/null").c_str()) == 0;
}
