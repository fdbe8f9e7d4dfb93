#pragma once
// The console itself, its five screens and handlers, on the headless platform: the tests, the
// benchmarks and the operator tools drive it as a user would, by clicks and the passing of time,
// and look at what it shows. Nothing of the console is copied here.
//
// Several may live in one process: each has its own platform, application and screens. The
// screens' handlers read the screens' globals, so a console puts its own screens there whenever
// it is driven (and when its application is handed out); the globals then show the screens of
// the console driven last.
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "screens/ScreenSet.h"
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
    // The console started on the platform's monitors, its main window shown.
    explicit HeadlessConsole(ui::HeadlessPlatform::Options options = {});
    // The console started on one monitor as set up, its clock showing `clockTime` in the locale's
    // formats (LC_TIME as setlocale chose it).
    HeadlessConsole(const ScreenSetup& screen, const ui::LocalDateTime& clockTime);
    HeadlessConsole(const HeadlessConsole&) = delete;
    HeadlessConsole& operator=(const HeadlessConsole&) = delete;

    ui::HeadlessPlatform& Platform() { return platform_; }
    ui::TApplication& Application();
    // The frame as the screen shows it.
    const ui::Bitmap& Frame() const { return platform_.Presented(); }

    // Moves the pointer there, presses and releases, and lets the console handle it.
    void Click(ui::Point at);
    void Click(ui::TPanel& element);
    void MoveTo(ui::Point at);
    // Lets time pass; timers fire in order, each at its moment, as in the real loop, until the
    // console ends.
    void Advance(ui::Duration span);

    // A click on the picture: the frame is laid out around it from default.ini.
    void ShowFrame();
    // The menu entries, top to bottom, as the frame shows them.
    std::vector<ui::TPanel*> MenuEntries();
    // A click on the menu entry whose configured text is `text`; false when there is none.
    bool ChooseEntry(const std::string& text);

private:
    ui::HeadlessPlatform platform_;
    ui::TApplication application_;
    screens::ScreenSet screens_;
};

}  // namespace tools
