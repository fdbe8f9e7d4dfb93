#pragma once
// The checks of a configuration folder. Each adds what it finds.
#include <string>
#include <vector>

#include "tools/HeadlessConsole.h"
#include "tools/check/ConfigFiles.h"
#include "tools/check/ConsoleReads.h"
#include "tools/check/Finding.h"

namespace tools::check {

struct Folder {
    std::string Display;  // as findings name it, ending with "/"
    ScannedFile Layout;   // default.ini, when the console can read it
    bool LayoutReadable = false;
    std::vector<std::string> IniFileNames;  // every *.ini in the folder but default.ini
};

// default.ini and the page files: names the console never reads, repeated sections and keys,
// bytes the locale's character set does not have, values too long to be read whole.
void CheckNames(const ScannedFile& file, const NameList& known, Findings& findings);
void CheckBytes(const ScannedFile& file, Findings& findings);
// Every section the console reads from the file is there; `otherwise` says what the screen shows
// without one ("each of its texts shows ...").
void CheckSections(const ScannedFile& file, const NameList& known, const std::string& otherwise,
                   Findings& findings);

// The menu: each entry's page file, and page files no entry opens. Runs the console to see which
// file each entry opens.
void CheckMenu(const Folder& folder, Findings& findings);

// Every text of the bars, the menu and each page wider than the element it is drawn in, on a
// screen as set up. Each element shows the key of its own name, in the section of its window
// (default.ini) or the page's section; the title shows FormTop's Panel4.
void CheckTextWidths(const Folder& folder, const ConsoleReads& reads, const ScreenSetup& screen,
                     Findings& findings);

// Elements of the frame and of each page that lie over each other on the screen, as a screen
// too small for the resolution asked for makes them.
void CheckOverlaps(const Folder& folder, const ScreenSetup& screen, Findings& findings);

}  // namespace tools::check
