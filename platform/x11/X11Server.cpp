#include "platform/x11/X11Server.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "base/Loaded.h"

namespace ui {
namespace {

// A number as the display name writes it; "00" is 0.
std::string Number(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::string(digits);
    return std::to_string(value);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Xlib's own words end here: it calls this when the connection breaks, and ends the process
// itself should it return, so it never returns.
int LostConnection(Display* display) {
    Report(std::string("lost the connection to the display ") + DisplayString(display));
    std::fflush(stderr);
    // Not exit(): the destructors of the screens and of SDL would talk to the lost server again.
    _exit(1);
}

}  // namespace

std::string X11DisplayServer(std::string_view display) {
    // [protocol/][host]:number[.screen]; the host may itself hold colons (IPv6, DECnet's "::").
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return "x11 " + std::string(display);
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    std::string_view screen = "0";
    if (const std::size_t dot = number.find('.'); dot != std::string_view::npos) {
        screen = number.substr(dot + 1);
        number = number.substr(0, dot);
    }
    std::string protocol;
    if (const std::size_t slash = host.find('/');
        slash != std::string_view::npos && host[0] != '/') {
        protocol = Lower(host.substr(0, slash));
        host = host.substr(slash + 1);
    }
    if (host.ends_with(':')) host.remove_suffix(1);  // DECnet's "host::0"
    const std::string where = Lower(host);
    const bool local = (where.empty() || where == "unix") &&
                       (protocol.empty() || protocol == "unix" || protocol == "local");
    const std::string tail = " screen " + Number(screen);
    if (local) return "x11 unix /tmp/.X11-unix/X" + Number(number) + tail;
    if (host.starts_with('/')) return "x11 unix " + std::string(host) + ":" + Number(number) + tail;
    return "x11 " + (protocol.empty() ? std::string("tcp") : protocol) + " " + where + ":" +
           Number(number) + tail;
}

void EndOnLostX11Connection() { XSetIOErrorHandler(LostConnection); }

}  // namespace ui
