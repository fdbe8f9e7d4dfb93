#pragma once
// The operator tools' command lines: GNU-style long options, "--name VALUE" or "--name=VALUE",
// and the values they take.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "locale/LocaleFormats.h"
#include "tools/HeadlessConsole.h"

namespace tools {

struct KnownOption {
    std::string_view Name;  // without the leading "--"; a single letter is also "-x"
    bool TakesValue = false;
};

struct ParsedOption {
    std::string Name;
    std::string Value;
};

struct ParsedCommandLine {
    std::vector<ParsedOption> Options;  // in the order given
    std::string Error;                  // one line; empty when the command line is sound
};

// Every argument must be a known option; there are no operands.
ParsedCommandLine ParseOptions(std::span<const std::string_view> arguments,
                               std::span<const KnownOption> known);

// "WIDTHxHEIGHT", each from 1 to 16384.
std::optional<ScreenSize> ParseSize(std::string_view text);
// "YYYY-MM-DD HH:MM:SS", a real date and time.
std::optional<ui::LocalDateTime> ParseTime(std::string_view text);
// The local time now.
ui::LocalDateTime LocalTimeNow();

// The options the tools share. Each takes its value into `into` and answers nothing, or answers
// the error to report.
std::optional<std::string> TakeConfigDir(std::string_view value, std::string& into);
std::optional<std::string> TakeSize(std::string_view value, ScreenSize& into);
// --scale F as the console takes it (from 0.25 to 8), into the resolution it draws at.
std::optional<std::string> TakeScale(std::string_view value, int& pixelsPerInch);
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;

// Prints "PROGRAM: MESSAGE" and the usage on stderr; answers the exit status of a usage error.
int UsageError(std::string_view program, std::string_view message, std::string_view usage);

}  // namespace tools
