// opconsole-preview [--config-dir DIR] [--size WxH] [--scale F] [--show-frame] [--page TEXT]
//                   [--time "YYYY-MM-DD HH:MM:SS"] -o FILE.png
// Renders, without a display, the frame the console would show, by running the console's own
// screens on the headless platform, and writes it as a PNG file.
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/OptionParser.h"
#include "app/SystemStart.h"
#include "base/Loaded.h"
#include "base/Report.h"
#include "config/ConfigFolder.h"
#include "locale/LocalTime.h"
#include "screens/EntryCaption.h"
#include "tools/CommandLine.h"
#include "tools/HeadlessConsole.h"
#include "tools/Png.h"

namespace {

constexpr std::string_view kUsage =
    "usage: opconsole-preview [--config-dir DIR] [--size WxH] [--scale F] [--show-frame]\n"
    "                         [--page TEXT] [--time \"YYYY-MM-DD HH:MM:SS\"] -o FILE.png\n";

constexpr std::string_view kHelp =
    "Renders the frame the console would show to a PNG file, without a display.\n"
    "\n"
    "  --config-dir DIR  read the configuration from DIR (default: ini/ beside the console)\n"
    "  --size WxH        the screen's size in pixels (default: 1920x1080)\n"
    "  --scale F         the console's --scale: draw at F times the size of 96 dpi\n"
    "  --show-frame      after a click on the picture: the bars and the menu around it\n"
    "  --page TEXT       after a click on the menu entry TEXT: its page\n"
    "  --time TIME       the time the clock shows, \"YYYY-MM-DD HH:MM:SS\" (default: now)\n"
    "  -o FILE.png       where the picture goes\n"
    "  --help            this text\n"
    "\n"
    "Without --show-frame or --page: the picture alone, as at start.\n"
    "Exit status: 0 when the picture was written, 1 when it could not be, 2 for a usage error.\n";

// Read tells the options apart by name, not by position, so the rows may be reordered. The output
// option has no long name and is known by its letter.
constexpr app::OptionName kOptions[] = {
    {"config-dir", 0, "DIR"}, {"size", 0, "WxH"},  {"scale", 0, "F"}, {"show-frame"},
    {"page", 0, "TEXT"},      {"time", 0, "TIME"}, {"", 'o', "FILE"}, {"help"},
};

// After Read has succeeded, Time is set, and Output is not empty unless Help is.
struct Request {
    std::string ConfigDir;
    tools::ScreenSetup Screen;
    bool ShowFrame = false;
    // No value means that no page was asked for. An empty text is still a request: it brings up
    // the frame and is looked for in the menu.
    std::optional<std::string> Page;
    ui::LocalDateTime Time;
    std::string Output;
    bool Help = false;
};

// Fills `request` from the command line; returns the error, or nothing.
std::optional<std::string> Read(const app::GivenOptions& line, Request& request) {
    // Kept apart from the request so that the end of Read can tell whether a time was given; of
    // several, the last counts.
    std::optional<ui::LocalDateTime> time;
    for (const app::GivenOption& option : line.Given) {
        const app::OptionName& name = kOptions[option.Index];
        if (name.Long == "config-dir") {
            if (auto error = tools::TakeConfigDir(option.Value, request.ConfigDir)) return error;
        } else if (name.Long == "size") {
            // Written straight into the request: there is one picture, so a later --size overrides
            // an earlier one.
            if (auto error = tools::TakeSize(option.Value, request.Screen.Size)) return error;
        } else if (name.Long == "scale") {
            if (auto error = tools::TakeScale(option.Value, request.Screen.PixelsPerInch))
                return error;
        } else if (name.Long == "show-frame") {
            request.ShowFrame = true;
        } else if (name.Long == "page") {
            request.Page = app::TextArgument(option.Value);
        } else if (name.Long == "time") {
            time = tools::ParseTime(option.Value);
            if (!time)
                return "invalid time " + app::Quoted(option.Value) + " (\"YYYY-MM-DD HH:MM:SS\")";
        } else if (name.Short == 'o') {
            // Refused here with its own message; let through, it would be reported below as if -o
            // had not been given.
            if (option.Value.empty()) return "the output file must not be empty";
            request.Output = option.Value;
        } else if (name.Long == "help") {
            request.Help = true;
        }
    }
    if (!line.Error.empty()) return line.Error;
    // Help writes no picture, so it alone may go without an output file.
    if (request.Output.empty() && !request.Help) return "no output file: give -o FILE.png";
    // The time is fixed once, before the console is built; with --time the system clock is not
    // asked at all.
    request.Time = time ? *time : ui::LocalTimeNow();
    return std::nullopt;
}

// Lists the entries for the message about an unknown page, quoted and parted by commas: the
// captions Pumps, a blank one and Valves give "Pumps", "Valves". Blank entries are left out, as
// there is no text to choose them by. Render calls it only once the frame is shown.
std::string EntryList(tools::HeadlessConsole& console) {
    std::string list;
    for (const ui::TPanel* entry : console.MenuEntries()) {
        const std::string text = screens::EntryText(entry->Caption());
        if (text.empty()) continue;
        list += (list.empty() ? "\"" : ", \"") + text + "\"";
    }
    return list.empty() ? "none" : list;
}

// Sets the folder, builds the console, replays the clicks asked for and writes the frame that
// results. Returns the exit status: 1 when the page is not in the menu or the file cannot be
// written, else 0.
int Render(const Request& request) {
    config::SetConfigFolder(request.ConfigDir);
    // The console shows its defaults without a folder; the picture says so, and so does this.
    std::error_code error;
    const std::filesystem::path folder(
        std::u8string(request.ConfigDir.begin(), request.ConfigDir.end()));
    // The error code keeps a folder that cannot be examined from throwing; it then counts as no
    // folder. This is only a warning, and the picture is still drawn. The default folder is not
    // tested.
    if (!request.ConfigDir.empty() && !std::filesystem::is_directory(folder, error))
        ui::Warn("warning: " + request.ConfigDir + " is no folder; every text is its default");
    tools::HeadlessConsole console(request.Screen, request.Time);
    // An entry is chosen from the menu, which belongs to the frame, so --page brings up the frame
    // even without --show-frame.
    if (request.ShowFrame || request.Page) console.ShowFrame();
    // An unknown entry ends the run before anything is written, so an earlier picture at the
    // output path stays as it was.
    if (request.Page && !console.ChooseEntry(*request.Page)) {
        ui::Report("the menu has no entry \"" + *request.Page +
                   "\"; its entries: " + EntryList(console));
        return 1;
    }
    // WritePng returns the reason for a failure; an empty text means that the picture was written.
    std::string failure = tools::WritePng(console.Frame(), request.Output);
    if (!failure.empty()) {
        ui::ReportFailure(request.Output, failure);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The console's locale: the character set of the texts and the clock's formats.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> given = app::ProgramArguments(argc, argv);
    // Views into `given`, which has to outlive them.
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    Request request;
    // Errors are dealt with before --help, so help is printed only when the rest of the command
    // line is right.
    if (auto error = Read(app::ParseOptions(arguments, kOptions), request))
        return app::ReportMisuse(*error, kUsage);
    if (request.Help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
        return 0;
    }
    // An exception from the console or the writing becomes a message and status 1, the same status
    // as a picture that could not be written.
    try {
        return Render(request);
    } catch (const std::exception& failure) {
        ui::Report(failure.what());
        return 1;
    }
}
