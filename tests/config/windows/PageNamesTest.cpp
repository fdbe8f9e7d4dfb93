// The files the screens open in a Windows configuration folder: the page names that Windows
// cannot open as a file of the folder open nothing, and names in the code page open the file that
// shows that name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "charset/CodePage.h"
#include "config/ConfigFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using test_support::TempFolder;
using namespace std::string_literals;
namespace fs = std::filesystem;

class InWindowsFolder : public testing::Test {
protected:
    void TearDown() override {
        config::SetConfigFolder("");
        ui::UseCodePageForTests(0);
    }

    TempFolder temp;
};

// Each would open a device (CON, COM1, ...), a stream of another file ("a:b"), another folder or
// a file of another name (a trailing dot or blank is dropped by Windows), or is no name at all.
TEST_F(InWindowsFolder, NamesWindowsCannotOpenAsAFileOfTheFolderOpenNothing) {
    config::SetConfigFolder((temp.Path() / "wall").string());
    temp.Write("wall/default.ini", "[1]\nPanel6=in\n");
    temp.Write("wall/pages/default.ini", "[1]\nPanel6=other folder\n");
    const std::string refused[] = {"CON.ini",
                                   "con.ini",
                                   "Nul.ini",
                                   "PRN",
                                   "AUX.txt.ini",
                                   "COM1.ini",
                                   "lpt9.ini",
                                   "CON .ini",
                                   "CONIN$.ini",
                                   "COM\xB9.ini",
                                   "a:b.ini",
                                   "a*b.ini",
                                   "a?b.ini",
                                   "a\"b.ini",
                                   "a<b.ini",
                                   "a>b.ini",
                                   "a|b.ini",
                                   "pages\\default.ini",
                                   "pages/default.ini",
                                   "..\\wall\\default.ini",
                                   "tab\t.ini",
                                   "default.ini.",
                                   "default.ini ",
                                   "a\0b.ini"s,
                                   ""};
    ui::UseCodePageForTests(1252);
    for (const std::string& name : refused) {
        const config::TIniFile file = config::InConfigFolder(name);
        EXPECT_EQ(file.FileName(), "") << name;
        EXPECT_EQ(file.ReadString("1", "Panel6", "none"), "none") << name;
    }
}

TEST_F(InWindowsFolder, NamesThatOnlyLookLikeDevicesOpenTheirFiles) {
    config::SetConfigFolder(temp.Path().string());
    for (const char* name : {"COM10.ini", "CONSOLE.ini", "NULL.ini", "LPT.ini", "Com0.ini"}) {
        temp.Write(name, std::string("[1]\nPanel6=") + name + "\n");
        EXPECT_EQ(config::InConfigFolder(name).ReadString("1", "Panel6", "none"), name);
    }
}

// "Caf\xE9" from a file saved on a Western Windows is "Café" and opens Café.ini, whatever the
// folder is called; in code page 65001 the same bytes are not UTF-8 and read as Windows-1252, as
// the screens draw them.
TEST_F(InWindowsFolder, ANameInTheCodePageOpensTheFileNamedAsItShows) {
    const fs::path folder = temp.Path() / u8"Konfiguration \u00FC\u8868";
    fs::create_directories(folder);
    std::ofstream(folder / u8"Caf\u00E9.ini", std::ios::binary) << "[1]\r\nPanel6=caf\xE9\r\n";
    const std::u8string utf8 = folder.u8string();
    config::SetConfigFolder(std::string(utf8.begin(), utf8.end()));
    struct Case {
        unsigned CodePage;
        std::string Name;
    };
    for (const Case& c : {Case{1252, "Caf\xE9.ini"}, Case{ui::kUtf8CodePage, "Caf\xE9.ini"},
                          Case{ui::kUtf8CodePage, "Caf\xC3\xA9.ini"}}) {
        ui::UseCodePageForTests(c.CodePage);
        EXPECT_EQ(config::InConfigFolder(c.Name).ReadString("1", "Panel6", "none"), "caf\xE9")
            << c.CodePage << " " << c.Name;
    }
}

}  // namespace
