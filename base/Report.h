#pragma once
// How the programs tell of a problem: one line on stderr after the program's name. Every such
// line of the console and of the tools goes through here, so that they all look alike and the
// name comes from one place.
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace ui {

// The name the program was started by, without its folder, as the user typed it; glibc keeps it
// from argv[0]. The one source of the name that starts every line on stderr.
inline std::string_view ProgramName() { return program_invocation_short_name; }

// "opconsole: LINE" on stderr.
inline void Report(std::string_view line) {
    const std::string_view name = ProgramName();
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace ui
