// opconsole-ini FILE SECTION KEY DEFAULT
// Prints the value that the console would read for one key, so that an INI file can be checked
// without starting the console.
#include <clocale>
#include <cstdio>
#include <string>

#include "charset/Charset.h"
#include "config/IniFile.h"

int main(int argc, char* argv[]) {
    // The same locale as the console, so that UTF-16 files convert to the same characters.
    std::setlocale(LC_ALL, "");
    if (argc != 5) {
        std::fprintf(stderr, "usage: opconsole-ini FILE SECTION KEY DEFAULT\n");
        return 2;
    }
    // As the console draws it: a Windows file's text comes out in UTF-8 on a UTF-8 terminal.
    std::string value =
        ui::InLocaleCharset(config::TIniFile(argv[1]).ReadString(argv[2], argv[3], argv[4]));
    std::fwrite(value.data(), 1, value.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
