#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/Executable.h"
#include "base/Report.h"

namespace ui {

Loaded<std::string> ExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {.Error = std::string("/proc/self/exe: ") + std::strerror(errno)};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return {std::move(path)};
        }
        path.resize(path.size() * 2);  // the path may have been cut: try a larger buffer
    }
}

std::string PathArgument(char* argv[], int index) { return argv[index]; }

void WriteStdoutAsBytes() {}  // Linux has no text mode

// glibc keeps the name from argv[0], as the user typed it.
std::string_view ProgramName() { return program_invocation_short_name; }

bool StderrIsJournal() {
    const char* journalStream = std::getenv("JOURNAL_STREAM");
    struct stat info {};
    return journalStream && fstat(2, &info) == 0 &&
           NamesStream(journalStream, static_cast<unsigned long long>(info.st_dev),
                       static_cast<unsigned long long>(info.st_ino));
}

}  // namespace ui
