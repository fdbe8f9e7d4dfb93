#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace app {
namespace {

using Action = CommandLine::Action;

// What one option does with its value; an empty answer means it was taken.
using Store = std::string (*)(CommandLine&, std::string_view value);

struct OptionSpec {
    std::string_view Long;
    char Short;                  // 0: long form only
    std::string_view ValueName;  // empty: the option takes no value
    Store Apply;
    std::string_view Help;
};

// The whole text must be the number, as "5" or "0.5"; no sign, no blanks, no exponent.
std::optional<double> Decimal(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> Count(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Scales beyond these make a layout that no longer fits any real screen.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;
// A day: longer than that is surely a slip of the keyboard.
constexpr double kLongestCursorDelay = 86400;
// The event loop's timers count whole milliseconds; a day, as for the pointer.
constexpr double kShortestExitHold = 0.001;
constexpr double kLongestExitHold = 86400;

const OptionSpec kOptions[] = {
    {"help", 'h', "",
     [](CommandLine& line, std::string_view) {
         if (line.What == Action::Run) line.What = Action::Help;
         return std::string();
     },
     "show this help and exit"},
    {"version", 'V', "",
     [](CommandLine& line, std::string_view) {
         if (line.What == Action::Run) line.What = Action::Version;
         return std::string();
     },
     "show the version and exit"},
    {"config-dir", 0, "DIR",
     [](CommandLine& line, std::string_view value) {
         if (value.empty()) return std::string("the configuration folder must not be empty");
         line.Values.ConfigDir = value;
         return std::string();
     },
     "read the INI files from DIR instead of the folder\n"
     "'ini' beside the executable"},
    {"monitor", 0, "N",
     [](CommandLine& line, std::string_view value) {
         auto number = Count(value);
         if (!number) return "invalid monitor number " + Quoted(value);
         line.Values.Monitor = *number;
         return std::string();
     },
     "cover monitor N, counted from 0 in the display's\n"
     "order (default 0)"},
    {"keep-awake", 0, "",
     [](CommandLine& line, std::string_view) {
         line.Values.KeepAwake = true;
         return std::string();
     },
     "keep the screen saver and display power saving off"},
    {"hide-cursor", 0, "SECONDS",
     [](CommandLine& line, std::string_view value) {
         auto seconds = Decimal(value);
         if (!seconds || *seconds > kLongestCursorDelay)
             return "invalid number of seconds " + Quoted(value);
         line.Values.HideCursorSeconds = *seconds;
         return std::string();
     },
     "hide the pointer after SECONDS without movement;\n"
     "moving it shows it again"},
    {"show-frame", 0, "",
     [](CommandLine& line, std::string_view) {
         line.Values.ShowFrame = true;
         return std::string();
     },
     "lay the bars out at start, as the first click on\n"
     "the picture does"},
    {"page", 0, "TEXT",
     [](CommandLine& line, std::string_view value) {
         if (value.empty()) return std::string("the page's text must not be empty");
         line.Values.Page = value;
         line.Values.ShowFrame = true;
         return std::string();
     },
     "also choose the menu entry that reads TEXT, as a\n"
     "click on it does (implies --show-frame)"},
    {"watch", 0, "",
     [](CommandLine& line, std::string_view) {
         line.Values.Watch = true;
         return std::string();
     },
     "show anew what is shown whenever an INI file in\n"
     "the configuration folder changes"},
    {"no-dialogs", 0, "",
     [](CommandLine& line, std::string_view) {
         line.Values.NoDialogs = true;
         return std::string();
     },
     "write errors to stderr as one line each instead of\n"
     "showing a message box"},
    {"scale", 0, "F",
     [](CommandLine& line, std::string_view value) {
         auto factor = Decimal(value);
         if (!factor || *factor < kSmallestScale || *factor > kLargestScale)
             return "invalid scale " + Quoted(value) + " (from 0.25 to 8)";
         line.Values.Scale = *factor;
         return std::string();
     },
     "draw at F times the size of a 96 dpi screen,\n"
     "whatever resolution the display reports"},
    {"exit-hold", 0, "SECONDS",
     [](CommandLine& line, std::string_view value) {
         if (value == "never") {
             line.Values.ExitHoldSeconds = std::numeric_limits<double>::infinity();
             return std::string();
         }
         auto seconds = Decimal(value);
         if (!seconds || *seconds < kShortestExitHold || *seconds > kLongestExitHold)
             return "invalid number of seconds " + Quoted(value) + " (or 'never')";
         line.Values.ExitHoldSeconds = *seconds;
         return std::string();
     },
     "the exit control ends the console only after a\n"
     "press held SECONDS long; 'never': not at all"},
};

// Where the options' descriptions start in the help text.
constexpr std::size_t kHelpColumn = 30;

CommandLine Misuse(std::string error) {
    CommandLine line;
    line.What = Action::Misuse;
    line.Error = std::move(error);
    return line;
}

// The option that `name` names: exactly, or as the start of only one option's name.
const OptionSpec* FindLong(std::string_view name, std::string& error) {
    std::vector<const OptionSpec*> starting;
    for (const OptionSpec& option : kOptions) {
        if (option.Long == name) return &option;
        if (option.Long.starts_with(name)) starting.push_back(&option);
    }
    if (starting.size() == 1) return starting.front();
    if (starting.empty())
        error = "unrecognized option " + Quoted("--" + std::string(name));
    else
        error = "option " + Quoted("--" + std::string(name)) + " is ambiguous";
    return nullptr;
}

const OptionSpec* FindShort(char letter) {
    for (const OptionSpec& option : kOptions)
        if (option.Short != 0 && option.Short == letter) return &option;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string_view argument = arguments[index];
        // The console takes no file or other operand, so whatever follows "--" is stray too.
        if (argument == "--") {
            if (index + 1 < arguments.size())
                return Misuse("unexpected argument " + Quoted(arguments[index + 1]));
            break;
        }
        const OptionSpec* option = nullptr;
        std::string shown;  // the option as the user wrote it, for messages
        std::optional<std::string_view> attached;
        if (argument.starts_with("--")) {
            std::string_view name = argument.substr(2);
            if (auto equals = name.find('='); equals != std::string_view::npos) {
                attached = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            std::string error;
            option = FindLong(name, error);
            if (!option) return Misuse(error);
            shown = "--" + std::string(option->Long);
        } else if (argument.size() == 2 && argument[0] == '-' && argument[1] != '-') {
            option = FindShort(argument[1]);
            if (!option) return Misuse("invalid option -- " + Quoted(argument.substr(1)));
            shown = std::string(argument);
        } else {
            return Misuse("unexpected argument " + Quoted(argument));
        }

        std::string_view value;
        if (option->ValueName.empty()) {
            if (attached) return Misuse("option " + Quoted(shown) + " doesn't allow an argument");
        } else if (attached) {
            value = *attached;
        } else if (index + 1 < arguments.size()) {
            value = arguments[++index];
        } else {
            return Misuse("option " + Quoted(shown) + " requires an argument");
        }
        if (std::string error = option->Apply(line, value); !error.empty()) return Misuse(error);
    }
    return line;
}

std::string HelpText() {
    std::string text =
        "Usage: opconsole [OPTION]...\n"
        "A full-screen operator console. Without options it covers the first monitor\n"
        "with its picture and reads its texts from the folder 'ini' beside the\n"
        "executable at the first click on the picture.\n\n";
    for (const OptionSpec& option : kOptions) {
        std::string form = option.Short ? std::string("-") + option.Short + ", " : "    ";
        form += "--" + std::string(option.Long);
        if (!option.ValueName.empty()) form += " " + std::string(option.ValueName);
        form.resize(kHelpColumn - 2, ' ');
        std::string_view help = option.Help;
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text += "  " + form + std::string(help.substr(0, end)) + "\n";
            form.assign(kHelpColumn - 2, ' ');
            help.remove_prefix(end + 1);
        }
        text += "  " + form + std::string(help) + "\n";
    }
    text +=
        "\nSIGHUP shows anew what is shown, from the files' current content; SIGINT\n"
        "and SIGTERM end the console with exit code 0. Exit codes: 0 after an orderly\n"
        "end, 1 when the console cannot start, 2 for a wrong option or folder.\n";
    return text;
}

std::string VersionText() { return "opconsole " OPCONSOLE_VERSION "\n"; }

std::string UsageText() {
    return "Usage: opconsole [OPTION]...\nTry 'opconsole --help' for more information.\n";
}

}  // namespace app
