#pragma once
// The command line: GNU-style long options for running the console as a kiosk. Without any,
// the console behaves as it always has; every option only adds to that.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// Scales beyond these make a layout that no longer fits any real screen.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;

struct Options {
    std::string ConfigDir;                    // empty: the folder "ini" beside the executable
    int Monitor = 0;                          // in the display's order, 0 for the first
    bool KeepAwake = false;                   // the screen saver and display power saving stay off
    std::optional<double> HideCursorSeconds;  // hide the pointer after this long without movement
    bool ShowFrame = false;                   // lay the bars out at start, as the first click would
    std::string Page;                         // then also choose the menu entry with this text
    bool Watch = false;           // reload when a file in the configuration folder changes
    bool NoDialogs = false;       // errors in handlers go to stderr, not to a message box
    std::optional<double> Scale;  // logical resolution 96 x Scale pixels per inch
    // The exit control ends the console only after a press held this long (infinity: never).
    std::optional<double> ExitHoldSeconds;
};

struct CommandLine {
    enum class Action {
        Run,
        Help,     // print HelpText() and end with 0
        Version,  // print VersionText() and end with 0
        Misuse,   // print Error and UsageText() on stderr and end with 2
    };
    Action What = Action::Run;
    Options Values;
    std::string Error;  // one line, without the program's name
};

// The arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText();
// The short reminder printed after a misuse.
std::string UsageText();

}  // namespace app
