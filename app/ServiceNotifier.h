#pragma once
// What a service manager that started the console (systemd, Type=notify) asked to hear: that the
// first frame is on the screen, and, at half its watchdog interval, that the event loop still
// turns, so that a console whose loop has stopped is restarted. Nothing is sent when the console
// was not started so, nor on Windows, where no service manager starts a program on the user's
// desktop (ServiceNotifierSystemd.cpp, ServiceNotifierWindows.cpp).
#include <memory>

#include "toolkit/Timer.h"

namespace app {

class ServiceNotifier {
public:
    // The pings come from a timer of the application's event loop.
    explicit ServiceNotifier(ui::TApplication& application);

    // The first frame has been presented.
    void Ready();

private:
    std::unique_ptr<ui::TTimer> watchdog_;
};

}  // namespace app
