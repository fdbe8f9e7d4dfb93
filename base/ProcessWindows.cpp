#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

#include <string>

#include "base/Executable.h"
#include "base/Report.h"
#include "base/WindowsText.h"

namespace ui {

Loaded<std::string> ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {.Error = "GetModuleFileNameW: " + LastErrorText()};
        if (length < path.size()) {
            path.resize(length);
            return {Utf8FromWide(path)};
        }
        path.resize(path.size() * 2);  // the path was cut: try a larger buffer
    }
}

std::string PathArgument(char* argv[], int index) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string argument =
        arguments && index < count ? Utf8FromWide(arguments[index]) : argv[index];
    LocalFree(arguments);
    return argument;
}

void WriteStdoutAsBytes() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

// The executable's name without its folder and its ".exe", as a Windows user knows the program.
std::string_view ProgramName() {
    static const std::string name = [] {
        std::string path = ExecutablePath().Value.value_or("opconsole");
        path.erase(0, path.find_last_of("\\/:") + 1);
        const std::size_t dot = path.find_last_of('.');
        if (dot != std::string::npos && dot > 0) path.erase(dot);
        return path;
    }();
    return name;
}

// Windows has no journal: its lines carry no priority marks.
bool StderrIsJournal() { return false; }

}  // namespace ui
