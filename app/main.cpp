// opconsole: a full-screen operator console. Without options it reads its texts from the folder
// "ini" beside the executable when the user clicks the picture; the options serve kiosks.
//
// On Windows SDL's WinMain starts the program and calls this main, which SDL_main.h renames for
// it; elsewhere the header changes nothing.
#include <SDL_main.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/OptionParser.h"
#include "app/Options.h"
#include "app/RunConsole.h"
#include "app/SystemStart.h"

int main(int argc, char** argv) {
    app::UseStartingConsole();
    // Texts and clock formats follow the user's locale.
    std::setlocale(LC_ALL, "");

    const std::vector<std::string> given = app::ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    const app::CommandLine line = app::ParseCommandLine(arguments);
    switch (line.What) {
        case app::CommandLine::Action::Help: std::fputs(app::HelpText().c_str(), stdout); return 0;
        case app::CommandLine::Action::Version:
            std::fputs(app::VersionText().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::Misuse:
            return app::ReportMisuse(line.Error, app::UsageText());
        case app::CommandLine::Action::Run: break;
    }
    return app::RunConsole(line.Values);
}
