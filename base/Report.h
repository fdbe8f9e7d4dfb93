#pragma once
// How the programs tell of a problem: one line on stderr after the program's name. Every such
// line of the console and of the tools goes through here, so that they all look alike and the
// name comes from one place. Where stderr is the systemd journal, each line starts with its
// priority as sd-daemon(3) spells it ("<3>" an error, "<4>" a warning), which the journal takes
// off and keeps; anywhere else the lines carry no such mark.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace ui {

// The program's name without its folder: on Linux as the user typed it, on Windows the
// executable's name without ".exe". The one source of the name that starts every line on stderr.
std::string_view ProgramName();

// How much a line on stderr matters: an error (something did not work) or a warning (it worked,
// differently from what was asked or is usual).
enum class Severity { Error, Warning };

// Whether `journalStream`, the value of JOURNAL_STREAM ("DEVICE:INODE", which systemd sets when
// it connects stderr to the journal), names the file of `device` and `inode`.
inline bool NamesStream(std::string_view journalStream, unsigned long long device,
                        unsigned long long inode) {
    const std::size_t colon = journalStream.find(':');
    if (colon == std::string_view::npos) return false;
    const auto number = [](std::string_view digits, unsigned long long& value) {
        const char* last = digits.data() + digits.size();
        const auto [end, error] = std::from_chars(digits.data(), last, value);
        return !digits.empty() && error == std::errc() && end == last;
    };
    unsigned long long namedDevice = 0, namedInode = 0;
    return number(journalStream.substr(0, colon), namedDevice) &&
           number(journalStream.substr(colon + 1), namedInode) && namedDevice == device &&
           namedInode == inode;
}

// Whether stderr is the journal: still the stream that systemd handed over, not one redirected
// since (a child's stderr sent to a file, say), which the environment alone cannot tell. Never on
// Windows, which has no journal.
bool StderrIsJournal();

// "<3>" or "<4>" where stderr is the journal, else nothing.
inline std::string_view PriorityMark(Severity severity) {
    if (!StderrIsJournal()) return "";
    return severity == Severity::Error ? "<3>" : "<4>";
}

// One line on stderr as it is, its priority marked for the journal: for the lines that follow a
// report without the program's name, such as a usage reminder.
inline void WriteLine(Severity severity, std::string_view text) {
    const std::string_view mark = PriorityMark(severity);
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(mark.size()), mark.data(),
                 static_cast<int>(text.size()), text.data());
}

// "opconsole: LINE" on stderr: an error.
inline void Report(std::string_view line) {
    WriteLine(Severity::Error, std::string(ProgramName()) + ": " + std::string(line));
}

// "opconsole: LINE" on stderr: a warning.
inline void Warn(std::string_view line) {
    WriteLine(Severity::Warning, std::string(ProgramName()) + ": " + std::string(line));
}

}  // namespace ui
