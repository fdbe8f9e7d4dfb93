#include "app/ServiceNotifier.h"

#include <systemd/sd-daemon.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace app {

// sd_notify and sd_watchdog_enabled read NOTIFY_SOCKET, WATCHDOG_USEC and WATCHDOG_PID: without
// them they send nothing and report no watchdog.
ServiceNotifier::ServiceNotifier(ui::TApplication& application) {
    std::uint64_t intervalMicroseconds = 0;
    if (sd_watchdog_enabled(0, &intervalMicroseconds) <= 0) return;
    // Half the interval, as systemd advises: a ping that is late by a busy moment still counts.
    const auto pingMilliseconds = std::max<std::uint64_t>(intervalMicroseconds / 2000, 1);
    watchdog_ = std::make_unique<ui::TTimer>(application, "Watchdog");
    watchdog_->SetInterval(static_cast<int>(
        std::min<std::uint64_t>(pingMilliseconds, std::numeric_limits<int>::max())));
    watchdog_->OnTimer = [](ui::TObject*) { sd_notify(0, "WATCHDOG=1"); };
}

void ServiceNotifier::Ready() { sd_notify(0, "READY=1"); }

}  // namespace app
