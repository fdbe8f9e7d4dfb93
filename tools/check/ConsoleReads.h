#pragma once
// Which sections and keys the console reads, learnt by running its own handlers and listening to
// their reads: there is no second list of them to keep in step.
#include <string>
#include <vector>

namespace tools::check {

struct SectionNames {
    std::string Section;
    std::vector<std::string> Keys;  // in the order the console first reads them
};
using NameList = std::vector<SectionNames>;

struct ConsoleReads {
    NameList Layout;  // of default.ini
    NameList Page;    // of a page file
};

// Runs the console on the headless platform: a click on the picture, the menu's click that
// deselects, and a page loaded. Needs no configuration: the names are the same whatever the files
// hold.
ConsoleReads LearnConsoleReads();

const SectionNames* FindSection(const NameList& names, const std::string& section);
bool HasKey(const SectionNames& section, const std::string& key);

}  // namespace tools::check
