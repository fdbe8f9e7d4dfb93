#include "tools/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "locale/FormatDateTime.h"

namespace tools {

namespace {

constexpr int kLargestSide = 16384;

const KnownOption* Find(std::span<const KnownOption> known, std::string_view name) {
    for (const KnownOption& option : known)
        if (option.Name == name) return &option;
    return nullptr;
}

// A whole number made of exactly the digits of `text`.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

ParsedCommandLine ParseOptions(std::span<const std::string_view> arguments,
                               std::span<const KnownOption> known) {
    ParsedCommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string_view name;
        std::optional<std::string_view> attached;
        if (argument.starts_with("--") && argument.size() > 2) {
            name = argument.substr(2);
            if (auto equals = name.find('='); equals != std::string_view::npos) {
                attached = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        } else if (argument.size() == 2 && argument[0] == '-' && argument[1] != '-') {
            name = argument.substr(1);
        } else {
            result.Error = "unexpected argument '" + std::string(argument) + "'";
            return result;
        }
        const KnownOption* option = Find(known, name);
        if (!option || (name.size() == 1) != (argument.size() == 2)) {
            result.Error = "unknown option '" + std::string(argument) + "'";
            return result;
        }
        std::string value;
        if (option->TakesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                result.Error = "option '" + std::string(argument) + "' needs a value";
                return result;
            }
        } else if (attached) {
            result.Error = "option '--" + std::string(name) + "' takes no value";
            return result;
        }
        result.Options.push_back({std::string(name), std::move(value)});
    }
    return result;
}

std::optional<ScreenSize> ParseSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = Number(text.substr(0, x));
    auto height = Number(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide ||
        *height > kLargestSide)
        return std::nullopt;
    return ScreenSize{*width, *height};
}

std::optional<ui::LocalDateTime> ParseTime(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS, every field of fixed width.
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto field = [text](std::size_t at, std::size_t length) {
        return *Number(text.substr(at, length));
    };
    ui::LocalDateTime time{.Year = field(0, 4),
                           .Month = field(5, 2),
                           .Day = field(8, 2),
                           .Hour = field(11, 2),
                           .Minute = field(14, 2),
                           .Second = field(17, 2)};
    // Normalising a real date changes nothing; 2025-02-30 would become March the 2nd.
    ui::LocalDateTime normalised = ui::SecondsLater(time, 0);
    if (normalised.Year != time.Year || normalised.Month != time.Month ||
        normalised.Day != time.Day || time.Hour > 23 || time.Minute > 59 || time.Second > 59)
        return std::nullopt;
    return normalised;
}

ui::LocalDateTime LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::optional<std::string> TakeConfigDir(std::string_view value, std::string& into) {
    if (value.empty()) return "the configuration folder must not be empty";
    into = value;
    return std::nullopt;
}

std::optional<std::string> TakeSize(std::string_view value, ScreenSize& into) {
    auto size = ParseSize(value);
    if (!size) return "bad size '" + std::string(value) + "': give WIDTHxHEIGHT, as 1920x1080";
    into = *size;
    return std::nullopt;
}

std::optional<std::string> TakeScale(std::string_view value, int& pixelsPerInch) {
    // As the console reads it: a plain decimal number, no sign, exponent or blanks.
    double scale = 0;
    auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), scale, std::chars_format::fixed);
    const bool plain = !value.empty() && value.find_first_not_of("0123456789.") == value.npos;
    if (!plain || error != std::errc() || end != value.data() + value.size() ||
        scale < kSmallestScale || scale > kLargestScale)
        return "invalid scale '" + std::string(value) + "' (from 0.25 to 8)";
    pixelsPerInch = PixelsPerInchOfScale(scale);
    return std::nullopt;
}

int UsageError(std::string_view program, std::string_view message, std::string_view usage) {
    std::fprintf(stderr, "%.*s: %.*s\n%.*s", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(message.size()), message.data(), static_cast<int>(usage.size()),
                 usage.data());
    return 2;
}

}  // namespace tools
