// A reload request shows anew what is shown, from the files as they are now, as the user would
// by clicking it again: the picture alone reads nothing, a frame is laid out again, and a page
// shown is loaded again with its entry still selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;

class Reload : public ::testing::Test {
protected:
    Reload() {
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=Start\n[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\n"
                     "[FormBottom]\nPanel4=EXIT\n");
        folder.Write("PowerGrid.ini", "[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n");
    }

    void AskForReload() {
        console.Platform().Inject({.Kind = ui::Event::Type::Reload});
        console.Application().ProcessMessages();
    }

    ConfigFolder folder;
    Console console;
};

TEST_F(Reload, ThePictureAloneStaysAsItIs) {
    LayoutConfig.reset();  // an earlier test's console may have left one
    const ui::Bitmap before = console.Frame();
    AskForReload();
    EXPECT_FALSE(FormTop->Visible());
    EXPECT_FALSE(FormLeft->Visible());
    EXPECT_EQ(LayoutConfig, nullptr) << "nothing is read while only the picture shows";
    EXPECT_EQ(console.Frame().At(10, 10), before.At(10, 10));
}

TEST_F(Reload, AFrameShowsTheTextsTheFilesHaveNow) {
    ClickBackground(console);
    folder.Write(
        "default.ini",
        "[FormTop]\nPanel4=Night\n[FormLeft]\nPanel1=Sensors\n[FormBottom]\nPanel4=QUIT\n");
    AskForReload();

    EXPECT_EQ(FormTop->Label1->Caption(), "Night");
    EXPECT_EQ(FormLeft->Panel1->Caption(), "Sensors ");
    EXPECT_EQ(FormBottom->Panel4->Caption(), "QUIT ");
    EXPECT_TRUE(FormTop->Visible() && FormLeft->Visible() && FormBottom->Visible());
    EXPECT_FALSE(FormSystem->Visible());
}

TEST_F(Reload, AShownPageIsLoadedAgainWithItsEntryStillSelected) {
    ClickBackground(console);
    ClickOn(console, *FormLeft->Panel2);
    console.MoveTo(OpenBackground());
    folder.Write("PowerGrid.ini", "[1]\nPanel1=GRID DOWN\nPanel6=ARRAY B\nPanel7=ARRAY C\n");
    folder.Write("default.ini",
                 "[FormTop]\nPanel4=Start\n[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\n"
                 "[FormBottom]\nPanel4=LEAVE\n");
    AskForReload();

    ExpectMenuState(FormLeft->Panel2, "PowerGrid", PagePath(folder, "PowerGrid.ini"));
    EXPECT_EQ(FormSystem->Panel1->Caption(), "GRID DOWN");
    EXPECT_EQ((ShownFields()), (std::vector<std::string>{"Panel6", "Panel7"}));
    EXPECT_EQ(FormBottom->Panel4->Caption(), "LEAVE ");
    // The pointer stayed over the picture: no entry believes it lies under it.
    for (const ui::TPanel* entry : MenuEntries()) EXPECT_FALSE(entry->MouseInClient());
}

TEST_F(Reload, AnEntryThatBecameBlankLeavesItsPage) {
    ClickBackground(console);
    ClickOn(console, *FormLeft->Panel2);
    folder.Write("default.ini", "[FormTop]\nPanel4=Start\n[FormLeft]\nPanel2=\n");
    AskForReload();

    ExpectMenuState(nullptr, "Start", PagePath(folder, "default.ini"));
}

}  // namespace
}  // namespace scenario
