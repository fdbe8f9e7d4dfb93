/*
 * Builds the argument list from index 1 on, taking each text from ui::PathArgument rather than
 * straight from argv.
 */
#include "app/SystemStart.h"

#include "base/Executable.h"

namespace app {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) arguments.push_back(ui::PathArgument(argv, index));
    return arguments;
}

}  // namespace app
