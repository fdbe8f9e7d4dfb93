/*
 * Walks a command line from left to right and matches each argument against the caller's list of
 * options, collecting the index and value of each without knowing what it means. The walk ends at
 * the first mistake, and the options read before it stay in the result beside the error. Number
 * readers that accept only plain digits and the report of a misuse complete what a program needs
 * to judge the values itself.
 */
#include "app/OptionParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/Report.h"

namespace app {
namespace {

// The option that `name` names: exactly, or as the start of only one option's long name.
std::optional<std::size_t> FindLong(std::span<const OptionName> known, std::string_view name,
                                    std::string& error) {
    // An exact name returns at once, even when a longer name that it starts was met before; only
    // shortened names are gathered here, and two or more of them are ambiguous.
    std::vector<std::size_t> starting;
    for (std::size_t index = 0; index < known.size(); ++index) {
        const std::string_view option = known[index].Long;
        // An option known by its letter alone must not match the empty name that "--=x" yields.
        if (option.empty()) continue;
        if (option == name) return index;
        if (option.starts_with(name)) starting.push_back(index);
    }
    if (starting.size() == 1) return starting.front();
    const std::string shown = Quoted("--" + std::string(name));
    error = starting.empty() ? "unrecognized option " + shown : "option " + shown + " is ambiguous";
    return std::nullopt;
}

std::optional<std::size_t> FindShort(std::span<const OptionName> known, char letter) {
    for (std::size_t index = 0; index < known.size(); ++index)
        if (known[index].Short != 0 && known[index].Short == letter) return index;
    return std::nullopt;
}

// How the messages name an option: as the user wrote it, a shortened long name in full.
std::string Shown(const OptionName& option, bool asLong) {
    return asLong ? "--" + std::string(option.Long) : std::string("-") + option.Short;
}

}  // namespace

GivenOptions ParseOptions(std::span<const std::string_view> arguments,
                          std::span<const OptionName> known, bool operands) {
    GivenOptions result;
    // An error set in one round ends the loop before the next argument is read.
    for (std::size_t at = 0; at < arguments.size() && result.Error.empty(); ++at) {
        const std::string_view argument = arguments[at];
        // A lone "-" is no option: it is an operand where operands are taken and a mistake
        // elsewhere.
        const bool isOption = argument.starts_with('-') && argument != "-";
        if (operands && (argument == "--" || !isOption)) {
            // The "--" itself is dropped, while a first operand is kept.
            const std::size_t first = argument == "--" ? at + 1 : at;
            result.Operands.assign(arguments.begin() + static_cast<std::ptrdiff_t>(first),
                                   arguments.end());
            break;
        }
        if (argument == "--") {
            // Without operands, "--" may stand only as the last argument.
            if (at + 1 < arguments.size())
                result.Error = "unexpected argument " + Quoted(arguments[at + 1]);
            break;
        }
        std::optional<std::size_t> index;
        std::optional<std::string_view> attached;
        const bool asLong = argument.starts_with("--");
        if (asLong) {
            std::string_view name = argument.substr(2);
            // The first '=' divides name and value, so "--page=a=b" gives "page" and "a=b".
            if (auto equals = name.find('='); equals != std::string_view::npos) {
                attached = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            index = FindLong(known, name, result.Error);
        } else if (argument.size() == 2 && argument[0] == '-') {
            // Exactly one letter is read, so "-hV" is not taken as two options but refused as an
            // unexpected argument.
            index = FindShort(known, argument[1]);
            if (!index) result.Error = "invalid option -- " + Quoted(argument.substr(1));
        } else {
            result.Error = "unexpected argument " + Quoted(argument);
        }
        // Whichever branch found no option has already set the error.
        if (!index) break;

        const OptionName& option = known[*index];
        const std::string shown = Quoted(Shown(option, asLong));
        if (option.ValueName.empty()) {
            if (attached)
                result.Error = "option " + shown + " doesn't allow an argument";
            else
                result.Given.push_back({*index, {}});
        } else if (attached) {
            // "--page=" passes on an empty value; whether that will do is for the caller to
            // decide.
            result.Given.push_back({*index, std::string(*attached)});
        } else if (at + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like: "--page --watch" gives the
            // text "--watch". Advancing `at` keeps it from being read again as an option.
            result.Given.push_back({*index, std::string(arguments[++at])});
        } else {
            result.Error = "option " + shown + " requires an argument";
        }
    }
    return result;
}

std::optional<int> WholeNumber(std::string_view text) {
    // from_chars alone would accept a leading minus and stop quietly at the first letter.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that exceed an int, such as "99999999999", end here with an out-of-range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> Decimal(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.2.3" passes the test of its characters, but the conversion stops at the second point,
    // short of the end, and so it is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

int ReportMisuse(std::string_view error, std::string_view usage) {
    ui::Report(error);
    // The reminder's lines belong to the error, in the journal too.
    for (std::size_t end = usage.find('\n'); !usage.empty(); end = usage.find('\n')) {
        ui::WriteLine(ui::Severity::Error, usage.substr(0, end));
        // When no newline is left, the line just written was the last, and removing everything
        // ends the loop.
        usage.remove_prefix(end == std::string_view::npos ? usage.size() : end + 1);
    }
    return 2;
}

}  // namespace app
