// opconsole-ctl [OPTION]... COMMAND [TEXT]
// Asks a running console to show something else: a page, the frame, the picture alone, the files
// read anew; or tells what it shows. The console is the one on the same display with the same
// --config-dir and --monitor, found by the name its instance lock has too.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ControlRequest.h"
#include "app/InstanceLock.h"
#include "app/OptionParser.h"
#include "base/Report.h"
#include "config/ConfigFolder.h"
#include "platform/wayland/WaylandSocket.h"
#include "platform/x11/X11Server.h"

namespace {

using ui::Report;

constexpr int kDone = 0;
constexpr int kNotDone = 1;
constexpr int kMisuse = 2;

// A console that does not answer in this time is busy beyond reason (an error box waiting for a
// click, say); the command then ends rather than wait with it.
constexpr int kAnswerMilliseconds = 10000;
// An answer is one line: a status, or a short message.
constexpr std::size_t kLongestAnswer = 65536;

constexpr const char* kUsage =
    "Usage: opconsole-ctl [OPTION]... COMMAND [TEXT]\n"
    "Try 'opconsole-ctl --help' for more information.\n";

constexpr const char* kHelp =
    "Usage: opconsole-ctl [OPTION]... COMMAND [TEXT]\n"
    "Asks the console that runs on this display (DISPLAY, else WAYLAND_DISPLAY) with\n"
    "the same --config-dir and --monitor to show something else.\n"
    "\n"
    "Commands:\n"
    "  page TEXT                   choose the menu entry that reads TEXT, as a click\n"
    "                              on it does (the frame is laid out first if needed)\n"
    "  frame                       lay the bars out, as a click on the picture does\n"
    "  picture                     go back to the picture alone\n"
    "  reload                      show anew what is shown, from the files (as SIGHUP)\n"
    "  status                      print what is shown as one line of JSON\n"
    "\n"
    "Options:\n"
    "      --config-dir DIR        the console's configuration folder, as it was given\n"
    "                              to the console (default: 'ini' beside the console)\n"
    "      --monitor N             the console's monitor (default 0)\n"
    "  -h, --help                  show this help and exit\n"
    "  -V, --version               show the version and exit\n"
    "\n"
    "Exit codes: 0 when done, 1 when no console answered or it could not do it,\n"
    "2 for a wrong command or option, or a page that no entry reads (nothing changed).\n";

struct Target {
    std::string ConfigDir;
    int Monitor = 0;
};

const app::OptionName kOptions[] = {
    {"help", 'h', ""},
    {"version", 'V', ""},
    {"config-dir", 0, "DIR"},
    {"monitor", 0, "N"},
};

// The display server that the console on this display reaches, as it names it for its lock: the
// console's video driver is chosen by the same variables.
std::string DisplayServer(std::string& shown) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool waylandChosen = driver && std::string_view(driver).starts_with("wayland");
    if (x11 && *x11 && !waylandChosen) {
        shown = x11;
        return ui::X11DisplayServer(x11);
    }
    if (!(wayland && *wayland) && !waylandChosen) return {};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    shown = wayland && *wayland ? wayland : "wayland-0";
    return "wayland " + ui::WaylandSocketPath(shown, runtime ? runtime : "");
}

// The console's answer to `line` at `path`; why there is none when `answer` stays empty.
std::string Ask(const std::string& path, const std::string& line, std::string& answer) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return path + ": the path is too long";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::string("socket: ") + std::strerror(errno);
    std::string why;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        why = errno == ENOENT || errno == ECONNREFUSED ? "no console listens"
                                                       : path + ": " + std::strerror(errno);
    } else if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
        why = path + " belongs to another user";
    } else if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) !=
               static_cast<ssize_t>(line.size())) {
        why = std::string("cannot send the request: ") + std::strerror(errno);
    } else {
        shutdown(fd, SHUT_WR);
        char bytes[4096];
        for (;;) {
            pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, kAnswerMilliseconds) <= 0) {
                why = "the console did not answer within " +
                      std::to_string(kAnswerMilliseconds / 1000) + " s";
                break;
            }
            const ssize_t got = read(fd, bytes, sizeof bytes);
            if (got <= 0 || answer.size() > kLongestAnswer) break;
            answer.append(bytes, static_cast<std::size_t>(got));
        }
        if (why.empty() && !answer.ends_with('\n')) why = "the console ended the connection";
    }
    close(fd);
    if (!why.empty()) answer.clear();
    return why;
}

// Prints what the answer carries and tells the exit code.
int Tell(std::string_view answer) {
    answer.remove_suffix(1);  // its newline
    const std::size_t blank = answer.find(' ');
    const std::string_view kind = answer.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? "" : answer.substr(blank + 1);
    if (kind == "ok") {
        if (!rest.empty()) std::printf("%.*s\n", static_cast<int>(rest.size()), rest.data());
        return kDone;
    }
    if (kind == "error" || kind == "failed") {
        Report(rest);
        return kind == "error" ? kMisuse : kNotDone;
    }
    Report("the console gave an answer that this command does not know: " + std::string(answer));
    return kNotDone;
}

int Run(const Target& target, const app::ControlRequest& request) {
    std::string display;
    const std::string server = DisplayServer(display);
    if (server.empty()) {
        Report("cannot reach a console: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return kNotDone;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        Report(
            "cannot reach a console: XDG_RUNTIME_DIR is not set (a console without it "
            "takes no requests)");
        return kNotDone;
    }
    config::SetConfigFolder(target.ConfigDir);
    const app::LockKeys keys{server, display, config::ConfigFolder(), target.Monitor};
    std::string answer;
    if (std::string why = Ask(app::ControlSocketPath(runtime, keys), RequestLine(request), answer);
        !why.empty()) {
        std::string which = "display " + display;
        if (target.Monitor != 0) which += " (monitor " + std::to_string(target.Monitor) + ")";
        Report("cannot reach a console on " + which + " with the configuration in " +
               config::ConfigFolder() + ": " + why);
        return kNotDone;
    }
    return Tell(answer);
}

}  // namespace

int main(int argc, char** argv) {
    // The texts of a page are compared as the console's own bytes: the locale only shapes the
    // messages.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const app::GivenOptions given = app::ParseOptions(arguments, kOptions, true);
    if (!given.Error.empty()) return app::ReportMisuse(given.Error, kUsage);
    Target target;
    for (const app::GivenOption& option : given.Given) {
        switch (option.Index) {
            case 0: std::fputs(kHelp, stdout); return kDone;
            case 1: std::fputs("opconsole-ctl " OPCONSOLE_VERSION "\n", stdout); return kDone;
            case 2:
                if (option.Value.empty())
                    return app::ReportMisuse("the configuration folder must not be empty", kUsage);
                target.ConfigDir = option.Value;
                break;
            case 3: {
                const std::optional<int> number = app::WholeNumber(option.Value);
                if (!number)
                    return app::ReportMisuse("invalid monitor number " + app::Quoted(option.Value),
                                             kUsage);
                target.Monitor = *number;
                break;
            }
        }
    }
    if (given.Operands.empty()) return app::ReportMisuse("no command given", kUsage);
    // The words after the command are its text, one blank apart, as the console reads them.
    std::string line;
    for (const std::string& word : given.Operands) line += (line.empty() ? "" : " ") + word;
    const std::variant<app::ControlRequest, std::string> request = app::ReadRequest(line + "\n");
    if (const auto* error = std::get_if<std::string>(&request))
        return app::ReportMisuse(*error, kUsage);
    return Run(target, std::get<app::ControlRequest>(request));
}
