#pragma once
// What the scenario tests share: where a user clicks, what the screens show, fixture files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/Compose.h"
#include "screens/Palette.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"
#include "tests/support/Console.h"

namespace scenario {

// A point of an element in desktop coordinates, `inside` counted from its top-left corner.
inline ui::Point DesktopPoint(const ui::TControl& control, ui::Point inside) {
    const ui::TForm* form = control.Form();
    ui::Rect area = control.FormRect();
    return {form->Left() + area.Left + inside.X, form->Top() + area.Top + inside.Y};
}

inline ui::Point MiddleOf(const ui::TControl& control) {
    return DesktopPoint(control, {control.Width() / 2, control.Height() / 2});
}

// A click far enough in time from the one before that the two never make a double-click.
inline void ClickAfterPause(Console& console, ui::Point at) {
    console.Platform().AdvanceClock(ui::HeadlessPlatform::kDoubleClickTime + ui::Duration(1));
    console.Click(at);
}

inline void ClickOn(Console& console, const ui::TControl& control) {
    ClickAfterPause(console, MiddleOf(control));
}

// A point of the picture that no overlay covers: above the page bar, right of the menu.
inline ui::Point OpenBackground() {
    const screens::TFormBack& back = *screens::FormBack;
    return {back.Left() + back.Width() / 2, back.Top() + back.Height() / 4};
}

inline void ClickBackground(Console& console) {
    ui::Point at = OpenBackground();
    ASSERT_EQ(console.Application().FormAt(at), screens::FormBack) << "the point is covered";
    ClickAfterPause(console, at);
}

// The menu entries from top to bottom.
inline std::array<ui::TPanel*, 11> MenuEntries() {
    const screens::TFormLeft& menu = *screens::FormLeft;
    return {menu.Panel1, menu.Panel2, menu.Panel3, menu.Panel4,  menu.Panel5, menu.Panel6,
            menu.Panel7, menu.Panel8, menu.Panel9, menu.Panel10, menu.Panel11};
}

inline ui::TPanel* PageElement(int number) {
    return screens::FormSystem->Find<ui::TPanel>("Panel" + std::to_string(number));
}

// The names of the page fields that are shown, in the order of their numbers.
inline std::vector<std::string> ShownFields() {
    std::vector<std::string> shown;
    for (int n = 6; n <= 25; ++n)
        if (PageElement(n)->Visible()) shown.push_back(PageElement(n)->Name());
    return shown;
}

inline std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A path as this system spells it, so that paths compare as paths: on Windows "a/b" and "a\\b"
// are one path.
inline std::string AsPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// Where PageConfig reads, for a page file name.
inline std::string PagePath(const ConfigFolder& folder, const std::string& fileName) {
    return AsPath((folder.IniFolder() / fileName).string());
}

// The state of the menu as the user sees it: `selected` Mauve and every other entry Orange, the
// marker and the page shown exactly while an entry is selected, the title, and the page file.
inline void ExpectMenuState(const ui::TPanel* selected, const std::string& title,
                            const std::string& pagePath) {
    for (const ui::TPanel* entry : MenuEntries())
        EXPECT_EQ(entry->Color(), entry == selected ? screens::Mauve : screens::Orange)
            << entry->Name();
    EXPECT_EQ(screens::FormLeft->Panel12->Visible(), selected != nullptr);
    EXPECT_EQ(screens::FormSystem->Visible(), selected != nullptr);
    EXPECT_EQ(screens::FormTop->Label1->Caption(), title);
    ASSERT_NE(screens::PageConfig, nullptr);
    EXPECT_EQ(AsPath(screens::PageConfig->FileName()), pagePath);
}

// The sample station console that ships with the program.
inline void CopySampleConfiguration(const ConfigFolder& folder) {
    for (const auto& file : std::filesystem::directory_iterator(OPCONSOLE_SOURCE_DIR "/ini"))
        std::filesystem::copy_file(file.path(), folder.IniFolder() / file.path().filename());
}

// An overlay's colour as composed over the background at the overlays' opacity.
inline ui::Pixel Over(ui::Pixel background, ui::TColor colour) {
    return ui::BlendPixel(ui::PixelOf(colour), background, 200);
}

}  // namespace scenario
