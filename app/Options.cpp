/*
 * Keeps the console's options in one table, each with its name, the function that stores its value
 * and its help, so that parsing and the help text cannot disagree on which options exist. The
 * arguments are first split into options and values, then each option's function checks its value
 * and fills in the command line, in the order given. The first refusal replaces the whole result
 * with a misuse that carries the reason.
 */
#include "app/Options.h"

#include <limits>
#include <vector>

#include "app/OptionParser.h"
#include "app/SystemStart.h"

namespace app {
namespace {

using Action = CommandLine::Action;

// What one option does with its value; an empty answer means it was taken.
using Store = std::string (*)(CommandLine&, std::string_view value);

// `Apply` returns the reason for refusing a value, and `Help` may hold several lines parted by
// newlines, which HelpText indents.
struct OptionSpec {
    OptionName Name;
    Store Apply;
    std::string_view Help;
};

// A day: longer than that is surely a slip of the keyboard.
constexpr double kLongestCursorDelay = 86400;
// The event loop's timers count whole milliseconds; a day, as for the pointer.
constexpr double kShortestExitHold = 0.001;
constexpr double kLongestExitHold = 86400;

// The order here is the order in the help text. A new option needs only a row, since the names
// handed to the parser are copied from this table.
const OptionSpec kOptions[] = {
    {{"help", 'h', ""},
     [](CommandLine& line, std::string_view) {
         // Only Run is replaced, so the first of --help and --version wins. Reading goes on after
         // it, and a later mistake still turns the result into a misuse.
         if (line.What == Action::Run) line.What = Action::Help;
         return std::string();
     },
     "show this help and exit"},
    {{"version", 'V', ""},
     [](CommandLine& line, std::string_view) {
         if (line.What == Action::Run) line.What = Action::Version;
         return std::string();
     },
     "show the version and exit"},
    {{"config-dir", 0, "DIR"},
     [](CommandLine& line, std::string_view value) {
         // "--config-dir=" gets past the parser with an empty value and is stopped here.
         if (value.empty()) return std::string("the configuration folder must not be empty");
         line.Values.ConfigDir = value;
         return std::string();
     },
     "read the INI files from DIR instead of the folder\n"
     "'ini' beside the executable"},
    {{"monitor", 0, "N"},
     [](CommandLine& line, std::string_view value) {
         // Only the form of the number is tested here, not whether the display has such a monitor.
         auto number = WholeNumber(value);
         if (!number) return "invalid monitor number " + Quoted(value);
         line.Values.Monitor = *number;
         return std::string();
     },
     "cover monitor N, counted from 0 in the display's\n"
     "order (default 0)"},
    {{"keep-awake", 0, ""},
     [](CommandLine& line, std::string_view) {
         line.Values.KeepAwake = true;
         return std::string();
     },
     "keep the screen saver and display power saving off"},
    {{"hide-cursor", 0, "SECONDS"},
     [](CommandLine& line, std::string_view value) {
         auto seconds = Decimal(value);
         // Zero is accepted here, unlike for --exit-hold.
         if (!seconds || *seconds > kLongestCursorDelay)
             return "invalid number of seconds " + Quoted(value);
         line.Values.HideCursorSeconds = *seconds;
         return std::string();
     },
     "hide the pointer after SECONDS without movement;\n"
     "moving it shows it again"},
    {{"show-frame", 0, ""},
     [](CommandLine& line, std::string_view) {
         line.Values.ShowFrame = true;
         return std::string();
     },
     "lay the bars out at start, as the first click on\n"
     "the picture does"},
    {{"page", 0, "TEXT"},
     [](CommandLine& line, std::string_view value) {
         if (value.empty()) return std::string("the page's text must not be empty");
         line.Values.Page = TextArgument(value);
         // No option sets ShowFrame back to false, so --page and --show-frame can come in either
         // order.
         line.Values.ShowFrame = true;
         return std::string();
     },
     "also choose the menu entry that reads TEXT, as a\n"
     "click on it does (implies --show-frame)"},
    {{"watch", 0, ""},
     [](CommandLine& line, std::string_view) {
         line.Values.Watch = true;
         return std::string();
     },
     "show anew what is shown whenever an INI file in\n"
     "the configuration folder changes"},
    {{"no-dialogs", 0, ""},
     [](CommandLine& line, std::string_view) {
         line.Values.NoDialogs = true;
         return std::string();
     },
     "write errors to stderr as one line each instead of\n"
     "showing a message box"},
    {{"scale", 0, "F"},
     [](CommandLine& line, std::string_view value) {
         auto factor = Decimal(value);
         // The message below spells the limits out, so it must change together with the two
         // constants.
         if (!factor || *factor < kSmallestScale || *factor > kLargestScale)
             return "invalid scale " + Quoted(value) + " (from 0.25 to 8)";
         line.Values.Scale = *factor;
         return std::string();
     },
     "draw at F times the size of a 96 dpi screen,\n"
     "whatever resolution the display reports"},
    {{"exit-hold", 0, "SECONDS"},
     [](CommandLine& line, std::string_view value) {
         // Tested before Decimal, which refuses letters. Infinity can come from this word alone,
         // as Decimal accepts only finite numbers.
         if (value == "never") {
             line.Values.ExitHoldSeconds = std::numeric_limits<double>::infinity();
             return std::string();
         }
         auto seconds = Decimal(value);
         // The lower limit also refuses zero, which has the right form for Decimal.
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

// Starts from a fresh command line, so that nothing stored before the mistake, not even a request
// for help, remains in the result.
CommandLine Misuse(std::string error) {
    CommandLine line;
    line.What = Action::Misuse;
    line.Error = std::move(error);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    std::vector<OptionName> names;
    // Copied in the table's order, because the parser answers with indexes that are used on
    // kOptions below.
    for (const OptionSpec& option : kOptions) names.push_back(option.Name);
    const GivenOptions given = ParseOptions(arguments, names);
    // The options are taken in their order, so that the first mistake is the one told.
    CommandLine line;
    // The options collected all stand before the parser's own mistake, so their values are judged
    // first: "--monitor x --bogus" complains of the monitor number, not of the unknown option.
    for (const GivenOption& option : given.Given)
        if (std::string error = kOptions[option.Index].Apply(line, option.Value); !error.empty())
            return Misuse(error);
    if (!given.Error.empty()) return Misuse(given.Error);
    return line;
}

std::string HelpText() {
    std::string text =
        "Usage: opconsole [OPTION]...\n"
        "A full-screen operator console. Without options it covers the first monitor\n"
        "with its picture and reads its texts from the folder 'ini' beside the\n"
        "executable at the first click on the picture.\n\n";
    for (const OptionSpec& option : kOptions) {
        const OptionName& name = option.Name;
        // Four blanks are as wide as "-h, ", which lines up the long names of options with and
        // without a letter.
        std::string form = name.Short ? std::string("-") + name.Short + ", " : "    ";
        form += "--" + std::string(name.Long);
        if (!name.ValueName.empty()) form += " " + std::string(name.ValueName);
        // Pads to 28 characters, which with the two blanks in front makes the column of 30. A
        // longer form would be cut here; the longest now, that of --hide-cursor with its value,
        // takes 25.
        form.resize(kHelpColumn - 2, ' ');
        std::string_view help = option.Help;
        // Writes each line of the help but the last; the option's form stands before the first
        // line only, and blanks take its place after that.
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text += "  " + form + std::string(help.substr(0, end)) + "\n";
            form.assign(kHelpColumn - 2, ' ');
            help.remove_prefix(end + 1);
        }
        // The last line has no newline of its own, and for help of a single line this is the only
        // one written.
        text += "  " + form + std::string(help) + "\n";
    }
    text +=
        "\nSIGHUP shows anew what is shown, from the files' current content; SIGINT\n"
        "and SIGTERM end the console with exit code 0. Exit codes: 0 after an orderly\n"
        "end, 1 when the console cannot start, 2 for a wrong option or folder.\n";
    return text;
}

// The literals are joined at compile time, so OPCONSOLE_VERSION must be defined as a quoted
// string.
std::string VersionText() { return "opconsole " OPCONSOLE_VERSION "\n"; }

std::string UsageText() {
    return "Usage: opconsole [OPTION]...\nTry 'opconsole --help' for more information.\n";
}

}  // namespace app
