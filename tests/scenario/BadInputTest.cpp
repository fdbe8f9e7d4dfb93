// What users and files can throw at the console: odd page files, page names that point out of
// the folder, and clicks in any order at any speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Point;

std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct OddPage {
    const char* What;
    std::string Text;
    std::vector<std::string> Fields;  // the fields shown
    std::string Panel7;               // the text that reaches Panel7
};

TEST(BadInput, OddPageFilesGiveAPageOfWhatCouldBeRead) {
    const std::string longValue(3'000'000, 'x');
    std::string manyLines = "[other]\n";
    for (int n = 0; n < 150'000; ++n) manyLines += "Key" + std::to_string(n) + "=some value\n";
    const OddPage pages[] = {
        {"empty", "", {}, ""},
        {"a value of 3 MB",
         "[1]\nPanel6=FIRST\nPanel7=" + longValue + "\nPanel8=LAST\n",
         {"Panel6", "Panel7", "Panel8"},
         std::string(2047, 'x')},
        {"3 MB of other keys first", manyLines + "[1]\nPanel7=END\n", {"Panel7"}, "END"},
        {"a binary file",
         "\x7f"
         "ELF" +
             RandomBytes(65536, 7) + "\n[1]\nPanel7=AFTER\n",
         {"Panel7"},
         "AFTER"},
    };
    for (const OddPage& page : pages) {
        SCOPED_TRACE(page.What);
        ConfigFolder folder;
        folder.Write("default.ini", "[FormLeft]\nPanel2=Odd\n");
        folder.Write("Odd.ini", page.Text);
        Console console;
        ClickBackground(console);
        ClickOn(console, *FormLeft->Panel2);

        ExpectMenuState(FormLeft->Panel2, "Odd", PagePath(folder, "Odd.ini"));
        EXPECT_EQ(ShownFields(), page.Fields);
        EXPECT_EQ(FormSystem->Panel7->Caption(), page.Panel7);
        EXPECT_TRUE(console.Platform().Errors().empty());
    }
}

// A page file name is a name in the ini folder, never a path: a menu text with a "/" opens
// nothing, even where a file lies at the path it spells.
TEST(BadInput, PageNamesThatLeaveTheFolderOpenNothing) {
    ConfigFolder folder;
    const std::string absolute = folder.IniFolder().string() + "/Abs";
    folder.Write("default.ini", "[FormLeft]\nPanel1=../x\nPanel2=a/b\nPanel3=" + absolute + "\n");
    std::ofstream(folder.IniFolder() / ".." / "x.ini") << "[1]\nPanel1=ESCAPED\nPanel6=ESCAPED\n";
    std::filesystem::create_directory(folder.IniFolder() / "a");
    folder.Write("a/b.ini", "[1]\nPanel1=SUBFOLDER\nPanel6=SUBFOLDER\n");
    folder.Write("Abs.ini", "[1]\nPanel1=ABSOLUTE\nPanel6=ABSOLUTE\n");
    Console console;
    ClickBackground(console);

    for (ui::TPanel* entry : {FormLeft->Panel1, FormLeft->Panel2, FormLeft->Panel3}) {
        SCOPED_TRACE(entry->Caption());
        ClickOn(console, *entry);
        EXPECT_EQ(entry->Color(), Mauve);
        EXPECT_TRUE(FormSystem->Visible());
        EXPECT_EQ(FormSystem->Panel1->Caption(), "");
        EXPECT_EQ(ShownFields(), std::vector<std::string>{});
        EXPECT_EQ(PageConfig->ReadString("1", "Panel1", ""), "");
    }
}

// The states the console can be in: bars hidden with nothing selected, the start page, or one
// entry selected with its page.
void ExpectOneOfTheStates(const std::string& startTitle) {
    bool bars = FormTop->Visible();
    EXPECT_EQ(FormBottom->Visible(), bars);
    EXPECT_EQ(FormLeft->Visible(), bars);
    const ui::TPanel* selected = nullptr;
    int highlighted = 0;
    for (const ui::TPanel* entry : MenuEntries()) {
        EXPECT_TRUE(entry->Color() == Orange || entry->Color() == Mauve) << entry->Name();
        if (entry->Color() == Mauve) {
            selected = entry;
            ++highlighted;
        }
    }
    EXPECT_LE(highlighted, 1);
    EXPECT_EQ(FormLeft->Panel12->Visible(), highlighted == 1);
    EXPECT_EQ(FormSystem->Visible(), highlighted == 1);
    if (!bars) {
        EXPECT_EQ(highlighted, 0) << "a selection with the bars hidden";
    }
    // A click on the background while a page is shown brings back the start title.
    const std::string& title = FormTop->Label1->Caption();
    if (selected) {
        EXPECT_TRUE(title == WithoutSpaces(selected->Caption()) || title == startTitle) << title;
    } else {
        EXPECT_EQ(title, startTitle);
    }
    if (bars && FormTop->Panel3->Width() > 0) {
        EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width(), FormTop->Label1->Left() - 5);
    }
}

// A point anywhere inside an element.
Point SomewhereIn(const ui::TControl& control, std::mt19937& random) {
    return DesktopPoint(control, {static_cast<int>(random() % control.Width()),
                                  static_cast<int>(random() % control.Height())});
}

TEST(BadInput, FastClicksInAnyOrderLeaveTheConsoleInOneOfItsStates) {
    ConfigFolder folder;
    CopySampleConfiguration(folder);
    Console console;
    ClickBackground(console);
    std::mt19937 random(20250307);

    auto target = [&]() -> Point {
        switch (random() % 6) {
            case 0:
            case 1: return SomewhereIn(*MenuEntries()[random() % 11], random);
            case 2: return SomewhereIn(*FormLeft->Panel12, random);
            case 3: return SomewhereIn(*FormBottom->Panel2, random);
            case 4: return OpenBackground();
            default: return DesktopPoint(*FormLeft->Panel1, {90, 37});  // between two entries
        }
    };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        console.Platform().AdvanceClock(ui::Duration(random() % 700));
        Point press = target();
        // Now and then the button comes up somewhere else, which is no click at all.
        Point release = random() % 8 == 0 ? target() : press;
        console.Platform().Press(press);
        console.Platform().Release(release);
        console.Application().ProcessMessages();
        ExpectOneOfTheStates("Operations");
        if (HasFailure()) break;
    }
    EXPECT_TRUE(console.Platform().Errors().empty());
    EXPECT_FALSE(console.Application().Terminated());
}

}  // namespace
}  // namespace scenario
