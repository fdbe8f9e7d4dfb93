#include "platform/posix/SignalEvents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace ui {
namespace {

constexpr int kIgnored[] = {SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

volatile std::sig_atomic_t closeAsked = 0;
volatile std::sig_atomic_t reloadAsked = 0;
int wakeRead = -1;
int wakeWrite = -1;

void Note(int signal) {
    const int savedErrno = errno;
    if (signal == SIGHUP)
        reloadAsked = 1;
    else
        closeAsked = 1;
    // A full pipe already wakes the loop; the flags above carry what was asked.
    const char byte = 0;
    [[maybe_unused]] ssize_t written = write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

SignalEvents::SignalEvents() {
    // Without a pipe (no descriptors left) a signal still counts, seen at the next event or tick.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    // Ctrl+C in the terminal and a service manager's stop end the console in order.
    Handle(SIGINT, Note);
    Handle(SIGTERM, Note);
    // A closed terminal or session, and a service manager's reload, send SIGHUP: what is shown is
    // shown anew from the files.
    Handle(SIGHUP, Note);
    // Signals that would end the console by default for no reason of its own: a write to a
    // closed pipe, and the ones that other programs send for their own purposes. SIGQUIT keeps
    // its core dump, which is asked for on purpose.
    for (int ignored : kIgnored) Handle(ignored, SIG_IGN);
}

SignalEvents::~SignalEvents() {
    for (int handled : {SIGINT, SIGTERM, SIGHUP}) Handle(handled, SIG_DFL);
    for (int ignored : kIgnored) Handle(ignored, SIG_DFL);
    if (wakeRead >= 0) close(wakeRead);
    if (wakeWrite >= 0) close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

int SignalEvents::WakeFd() const { return wakeRead; }

// What was noted counts whether or not its byte has arrived yet: a byte that comes after its
// flag was taken only wakes the loop once more, for nothing.
std::optional<Event::Type> SignalEvents::Take(bool pipeReadable) {
    char bytes[64];
    while (pipeReadable && wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
    }
    if (closeAsked) {
        closeAsked = 0;
        return Event::Type::CloseRequest;
    }
    if (reloadAsked) {
        reloadAsked = 0;
        return Event::Type::Reload;
    }
    return std::nullopt;
}

}  // namespace ui
