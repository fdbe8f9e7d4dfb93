#pragma once
// The values the operator tools' options take, read by the one command-line reader that the
// console uses too (app/OptionParser.h).
#include <optional>
#include <string>
#include <string_view>

#include "locale/LocaleFormats.h"
#include "tools/HeadlessConsole.h"

namespace tools {

// "WIDTHxHEIGHT", each from 1 to 16384.
std::optional<ScreenSize> ParseSize(std::string_view text);
// "YYYY-MM-DD HH:MM:SS", a real date and time.
std::optional<ui::LocalDateTime> ParseTime(std::string_view text);

// The options the tools share. Each takes its value into `into` and answers nothing, or answers
// the error to report.
std::optional<std::string> TakeConfigDir(std::string_view value, std::string& into);
std::optional<std::string> TakeSize(std::string_view value, ScreenSize& into);
// --scale F as the console takes it (from 0.25 to 8), into the resolution it draws at.
std::optional<std::string> TakeScale(std::string_view value, int& pixelsPerInch);

}  // namespace tools
