#pragma once
// The one reader of command lines, for the console and the tools alike: GNU-style options,
// "--name VALUE", "--name=VALUE", a long name shortened to any start that only one option has,
// and "-x" for a single letter. The same mistake says the same words in every program.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One option a program knows.
struct OptionName {
    std::string_view Long;       // without the leading "--"; empty: the letter only
    char Short = 0;              // 0: the long form only
    std::string_view ValueName;  // empty: the option takes no value
};

struct GivenOption {
    std::size_t Index;  // of the option in the program's list
    std::string Value;  // empty for an option that takes none
};

struct GivenOptions {
    std::vector<GivenOption> Given;  // in the order given, up to a mistake
    std::string Error;               // the first mistake, one line; empty when there is none
    std::vector<std::string> Operands;
};

// Every argument must be one of `known`, for a program that takes no operands (whatever follows
// "--" is a mistake too). One that takes operands (`operands`) finds them after the options: the
// first argument that is no option, and all after it, or all after "--".
GivenOptions ParseOptions(std::span<const std::string_view> arguments,
                          std::span<const OptionName> known, bool operands = false);

// A whole number made of digits only, as "0" or "12", no larger than an int holds.
std::optional<int> WholeNumber(std::string_view text);
// A number made of digits and a decimal point only, as "5" or "0.5": no sign, exponent or blank.
std::optional<double> Decimal(std::string_view text);
// "'text'", the way the messages quote what the user wrote.
std::string Quoted(std::string_view text);

// Tells of a mistake on the command line: "PROGRAM: ERROR" and then `usage` on stderr. Answers
// the exit status of a usage error, 2.
int ReportMisuse(std::string_view error, std::string_view usage);

}  // namespace app
