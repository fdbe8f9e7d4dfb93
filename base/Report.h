#pragma once
// How the programs tell of a problem: one line on stderr after the program's name. Every such
// line of the console and of the tools goes through here, so that they all look alike and the
// name comes from one place.
#include <cstdio>
#include <string_view>

namespace ui {

// The program's name without its folder: on Linux as the user typed it, on Windows the
// executable's name without ".exe". The one source of the name that starts every line on stderr.
std::string_view ProgramName();

// "opconsole: LINE" on stderr.
inline void Report(std::string_view line) {
    const std::string_view name = ProgramName();
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace ui
