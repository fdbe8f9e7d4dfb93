#include <windows.h>

#include <climits>
#include <cstdio>

#include "app/SystemStart.h"
#include "base/WindowsText.h"

namespace app {
namespace {

bool Given(DWORD stream) {
    HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStartingConsole() {
    const bool outputGiven = Given(STD_OUTPUT_HANDLE);
    const bool errorsGiven = Given(STD_ERROR_HANDLE);
    if ((outputGiven && errorsGiven) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outputGiven) std::freopen("CONOUT$", "w", stdout);
    // Each line at once, as on Linux, however the console ends.
    if (!errorsGiven && std::freopen("CONOUT$", "w", stderr))
        std::setvbuf(stderr, nullptr, _IONBF, 0);
}

std::string TextArgument(std::string_view argument) {
    const std::wstring wide = ui::WideFromUtf8(argument);
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int size = static_cast<int>(wide.size());
    // No look-alike ("e" for "é"): a character the code page lacks must not read another entry.
    // The UTF-8 code page lacks none and takes no flags.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length =
        WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace app
