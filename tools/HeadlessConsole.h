#pragma once
// The console itself, its five screens and handlers, on the headless platform: the operator tools
// drive it as a user would, by clicks, and look at what it shows. Nothing of the console is
// copied here.
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Application.h"
#include "toolkit/Panel.h"

namespace tools {

struct ScreenSize {
    int Width = 1920;
    int Height = 1080;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

// A screen as the console is run on it: its size, and the resolution it draws at (96 pixels per
// inch times the console's --scale).
struct ScreenSetup {
    ScreenSize Size;
    int PixelsPerInch = 96;
    // "1920x1080", with " at --scale 2" where the resolution is not 96.
    std::string Text() const;
};

// The resolution that the console's --scale F draws at.
int PixelsPerInchOfScale(double scale);

class HeadlessConsole {
public:
    // The console started on one monitor as set up, its clock showing `clockTime` in the locale's
    // formats (LC_TIME as setlocale chose it). Only one may exist at a time: the screens are
    // global, as in the console.
    HeadlessConsole(const ScreenSetup& screen, const ui::LocalDateTime& clockTime);
    ~HeadlessConsole();
    HeadlessConsole(const HeadlessConsole&) = delete;
    HeadlessConsole& operator=(const HeadlessConsole&) = delete;

    // A click on the picture: the frame is laid out around it from default.ini.
    void ShowFrame();
    // The menu entries, top to bottom, as the frame shows them.
    std::vector<ui::TPanel*> MenuEntries() const;
    // A click on the menu entry whose configured text is `text`; false when there is none.
    bool ChooseEntry(const std::string& text);
    void Click(ui::TPanel& element);

    // The frame as the screen shows it.
    const ui::Bitmap& Frame() const { return platform_.Presented(); }

private:
    void ClickAt(ui::Point desktop);

    ui::HeadlessPlatform platform_;
    ui::TApplication application_;
};

}  // namespace tools
