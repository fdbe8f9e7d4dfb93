// opconsole-ini FILE SECTION KEY DEFAULT
// Prints the value that the console would read for one key, so that an INI file can be checked
// without starting the console.
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/Executable.h"
#include "base/Report.h"
#include "charset/Charset.h"
#include "config/IniFile.h"

namespace {

constexpr const char* kUsage = "usage: opconsole-ini FILE SECTION KEY DEFAULT";

constexpr const char* kHelp =
    "Prints the text that the console reads for KEY in [SECTION] of FILE, followed by a\n"
    "newline: DEFAULT when FILE, the section or the key is missing.\n"
    "\n"
    "Exit status: 0 when the text was printed, 2 for a usage error.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // The same locale as the console, so that UTF-16 files convert to the same characters.
    std::setlocale(LC_ALL, "");
    // The same bytes on every system: the value and one "\n", never "\r\n".
    ui::WriteStdoutAsBytes();
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::puts(kUsage);
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc != 5) {
        ui::WriteLine(ui::Severity::Error, kUsage);
        return 2;
    }
    // As the console draws it: a Windows file's text comes out in UTF-8 on a UTF-8 terminal.
    // The file is named by the command line's own characters; section, key and default are 8-bit
    // texts, as the console's are.
    const config::TIniFile file(ui::PathArgument(argv, 1));
    std::string value = ui::InLocaleCharset(file.ReadString(argv[2], argv[3], argv[4]));
    std::fwrite(value.data(), 1, value.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
