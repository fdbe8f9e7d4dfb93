/*
 * Clicks through the menu of a headless console and looks at which page file each click made it
 * open. The path held by PageConfig after a click is tested against the configuration folder, the
 * file is inspected and its name remembered. Page files whose names were not remembered are warned
 * about at the end. Line numbers come from the scanned default.ini, so a finding about an entry
 * points at the line to edit.
 */
#include "tools/check/Checks.h"

#include <algorithm>
#include <optional>
#include <set>

#include "config/ConfigFolder.h"
#include "config/IniRules.h"
#include "screens/EntryCaption.h"
#include "screens/Unitleft.h"

namespace tools::check {

namespace {

constexpr const char* kMenuSection = "FormLeft";

// A menu entry shows the value of the key of its own name.
std::string EntryText(const ui::TPanel& entry) { return screens::EntryText(entry.Caption()); }

// Where the entry's text comes from: its key's line, else its section's, else the file.
int EntryLine(const Folder& folder, const ui::TPanel& entry) {
    if (auto line = LineOfValue(folder.Layout, kMenuSection, entry.Name())) return *line;
    return LineOfSection(folder.Layout, kMenuSection).value_or(0);
}

std::string SameButForCase(const Folder& folder, const std::string& name) {
    // An exact match is passed over: asked for Home.ini in a folder that holds home.ini, this
    // gives home.ini.
    for (const std::string& other : folder.IniFileNames)
        if (other != name && config::SameName(other, name)) return other;
    return {};
}

// How findings name an entry: by its text, or, when its key is missing, by the key it shows.
std::string EntryName(const Folder& folder, const ui::TPanel& entry) {
    std::string text = "menu entry \"" + EntryText(entry) + "\"";
    if (LineOfValue(folder.Layout, kMenuSection, entry.Name())) return text;
    // The text ends in "and" because CheckPageFile goes on with " opens ...", which has to read
    // well after either form.
    return "menu entry " + entry.Name() + " has no line in [" + kMenuSection + "], so it shows \"" +
           EntryText(entry) + "\" and";
}

void CheckPageFile(const Folder& folder, const std::string& entry, const std::string& name,
                   int line, Findings& findings) {
    Inspected page = Inspect(config::ConfigFolder() + name);
    if (page.State == FileState::Readable) return;
    std::string message = entry + " opens " + name + ", but " + WhyUnread(page);
    if (std::string other = SameButForCase(folder, name); !other.empty())
        message += " (there is " + other + ", but file names are case-sensitive)";
    // Told against default.ini, where the entry stands, and not against the page file, which may
    // not exist.
    findings.Add({folder.Layout.Display, line, Severity::Error, message, {}});
}

}  // namespace

void CheckMenu(const Folder& folder, Findings& findings) {
    std::set<std::string> opened;
    HeadlessConsole console({1920, 1080}, {2025, 1, 1});
    console.ShowFrame();
    const std::string prefix = config::ConfigFolder();
    for (ui::TPanel* entry : console.MenuEntries()) {
        std::string text = EntryText(*entry);
        if (text.empty()) continue;  // a blank entry opens nothing
        std::string named = EntryName(folder, *entry);
        console.Click(*entry);
        const std::string& path = screens::PageConfig->FileName();
        int line = EntryLine(folder, *entry);
        // The substr below relies on this test: on a path without the prefix it would cut out a
        // wrong name, or throw if the path is shorter than the prefix.
        if (!path.starts_with(prefix)) {
            findings.Add({folder.Layout.Display,
                          line,
                          Severity::Error,
                          "menu entry \"" + text +
                              "\" contains \"/\", so it never opens a page: its page stays empty",
                          {}});
            continue;
        }
        std::string name = path.substr(prefix.size());
        // Several entries may open one file: the set holds its name once, but the file is still
        // checked for each entry, as each has its own line.
        opened.insert(name);
        CheckPageFile(folder, named, name, line, findings);
    }
    // This has to wait until the loop above has clicked through the menu, or files opened by later
    // entries would be reported.
    for (const std::string& name : folder.IniFileNames)
        if (!opened.contains(name))
            findings.Add({folder.Display + name,
                          0,
                          Severity::Warning,
                          "no menu entry opens this page file",
                          {}});
}

}  // namespace tools::check
