/*
 * Turns option text into checked values for the tools. The Parse functions return nothing on bad
 * input; the Take functions write their target only after the value has passed, so a failed option
 * leaves the earlier setting in place, and they return the message to report.
 */
#include "tools/CommandLine.h"

#include "app/OptionParser.h"
#include "app/Options.h"
#include "locale/FormatDateTime.h"

namespace tools {

namespace {

constexpr int kLargestSide = 16384;

}  // namespace

std::optional<ScreenSize> ParseSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = app::WholeNumber(text.substr(0, x));
    auto height = app::WholeNumber(text.substr(x + 1));
    // Both numbers are tested for presence before they are dereferenced; the limits themselves are
    // allowed, so 16384x1 passes.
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
        // A '0' in the shape stands for any digit; every other character must match exactly.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto field = [text](std::size_t at, std::size_t length) {
        // Dereferenced unchecked: the loop above has proved that each field is two or four digits,
        // so this must stay after it.
        return *app::WholeNumber(text.substr(at, length));
    };
    ui::LocalDateTime time{.Year = field(0, 4),
                           .Month = field(5, 2),
                           .Day = field(8, 2),
                           .Hour = field(11, 2),
                           .Minute = field(14, 2),
                           .Second = field(17, 2)};
    // Normalising a real date changes nothing; 2025-02-30 would become March the 2nd.
    ui::LocalDateTime normalised = ui::SecondsLater(time, 0);
    // The date comparison alone would miss a time such as 10:75:00, whose extra minutes carry into
    // the hour and leave the date unchanged.
    if (normalised.Year != time.Year || normalised.Month != time.Month ||
        normalised.Day != time.Day || time.Hour > 23 || time.Minute > 59 || time.Second > 59)
        return std::nullopt;
    return normalised;
}

std::optional<std::string> TakeConfigDir(std::string_view value, std::string& into) {
    if (value.empty()) return "the configuration folder must not be empty";
    into = value;
    return std::nullopt;
}

std::optional<std::string> TakeSize(std::string_view value, ScreenSize& into) {
    auto size = ParseSize(value);
    if (!size) return "invalid size " + app::Quoted(value) + " (WIDTHxHEIGHT, as 1920x1080)";
    into = *size;
    return std::nullopt;
}

std::optional<std::string> TakeScale(std::string_view value, int& pixelsPerInch) {
    auto scale = app::Decimal(value);
    if (!scale || *scale < app::kSmallestScale || *scale > app::kLargestScale)
        return "invalid scale " + app::Quoted(value) + " (from 0.25 to 8)";
    // A scale of 1.5 gives 96 * 1.5 = 144 pixels per inch.
    pixelsPerInch = PixelsPerInchOfScale(*scale);
    return std::nullopt;
}

}  // namespace tools
