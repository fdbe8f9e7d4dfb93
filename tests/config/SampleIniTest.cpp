// The sample configuration that ships with the console: every menu entry leads to a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/IniFile.h"

namespace {

namespace fs = std::filesystem;
using config::TIniFile;

const fs::path kSample = OPCONSOLE_SOURCE_DIR "/ini";

// Spaces are dropped from the menu text to get the file name: "Power Grid" leads to PowerGrid.ini.
std::string PageFileName(std::string entry) {
    std::erase(entry, ' ');
    return entry + ".ini";
}

// Binary mode keeps line ends as they are, so the comparison is byte for byte on Windows too.
std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(SampleIni, EveryMenuEntryHasAPageWithABar) {
    TIniFile layout((kSample / "default.ini").string());
    int blankEntries = 0;
    for (int n = 1; n <= 11; ++n) {
        std::string entry = layout.ReadString("FormLeft", "Panel" + std::to_string(n), "");
        // A missing key and an empty one look the same here, as the default is also empty. Such
        // entries need no page, but the sample must have at least one.
        if (entry.empty()) {
            ++blankEntries;
            continue;
        }
        SCOPED_TRACE(entry);
        TIniFile page((kSample / PageFileName(entry)).string());
        // A missing page file gives the empty default as well, so this fails for it too.
        EXPECT_NE(page.ReadString("1", "Panel1", ""), "");
        EXPECT_NE(page.ReadString("1", "Panel6", ""), "");
    }
    EXPECT_GE(blankEntries, 1);
}

TEST(SampleIni, BarsHaveTitleBackAndExit) {
    TIniFile layout((kSample / "default.ini").string());
    EXPECT_NE(layout.ReadString("FormTop", "Panel4", ""), "");
    EXPECT_NE(layout.ReadString("FormBottom", "Panel2", ""), "");
    EXPECT_NE(layout.ReadString("FormBottom", "Panel4", ""), "");
}

TEST(SampleIni, IsCopiedBesideTheExecutables) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kSample)) {
        SCOPED_TRACE(entry.path().filename().string());
        fs::path copy = fs::path(OPCONSOLE_BUILD_DIR) / "ini" / entry.path().filename();
        EXPECT_EQ(Contents(copy), Contents(entry.path()));
        ++files;
    }
    // Without this, a nearly empty sample folder would pass, as the loop would compare little or
    // nothing.
    EXPECT_GT(files, 1);
}

}  // namespace
