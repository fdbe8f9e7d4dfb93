#include "tools/check/ConsoleReads.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "config/IniFile.h"
#include "config/IniRules.h"
#include "screens/Unitleft.h"
#include "tools/HeadlessConsole.h"

namespace tools::check {

namespace {

constexpr const char* kLayoutFile = "default.ini";
// A page file name no configuration uses; the page is loaded from it only to hear its reads.
constexpr const char* kProbePage = "opconsole-check probe.ini";

void Note(NameList& names, std::string_view section, std::string_view key) {
    auto known = std::ranges::find_if(
        names, [section](const SectionNames& s) { return config::SameName(s.Section, section); });
    if (known == names.end()) {
        names.push_back({std::string(section), {}});
        known = names.end() - 1;
    }
    if (!HasKey(*known, std::string(key))) known->Keys.emplace_back(key);
}

}  // namespace

ConsoleReads LearnConsoleReads() {
    ConsoleReads reads;
    config::ListenToReads(
        [&reads](const std::string& file, std::string_view section, std::string_view key) {
            // The file's name as the system cuts paths: after "\\" or "/" on Windows.
            const std::filesystem::path path(std::u8string(file.begin(), file.end()));
            const bool layout = path.filename() == kLayoutFile;
            Note(layout ? reads.Layout : reads.Page, section, key);
        });
    {
        HeadlessConsole console({800, 600}, {2025, 1, 1});
        console.ShowFrame();
        // The menu's click with no entry under the pointer, as the back control runs it: the
        // start title is read again.
        screens::FormLeft->Panel1Click(nullptr);
        screens::OpenPageConfig(kProbePage);
        screens::LoadPagePanels();
    }
    config::ListenToReads(nullptr);
    return reads;
}

const SectionNames* FindSection(const NameList& names, const std::string& section) {
    for (const SectionNames& known : names)
        if (config::SameName(known.Section, section)) return &known;
    return nullptr;
}

bool HasKey(const SectionNames& section, const std::string& key) {
    return std::ranges::any_of(section.Keys,
                               [&key](const std::string& k) { return config::SameName(k, key); });
}

}  // namespace tools::check
