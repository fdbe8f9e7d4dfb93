#include "tools/HeadlessConsole.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "app/Console.h"
#include "locale/FormatDateTime.h"
#include "locale/UserLocale.h"
#include "screens/Unitleft.h"

namespace tools {

namespace {

// The clock ticks twice before anything is shown, so that it shows the time asked for and the
// lamp has come back to the colour it starts with.
constexpr int kTicksBeforeShown = 2;

ui::HeadlessPlatform::Options OptionsFor(const ScreenSetup& screen,
                                         const ui::LocalDateTime& clockTime) {
    return {.Monitors = {{0, 0, screen.Size.Width, screen.Size.Height}},
            .PixelsPerInch = screen.PixelsPerInch,
            .StartTime = ui::SecondsLater(clockTime, -kTicksBeforeShown),
            .Formats = ui::ReadUserLocaleFormats()};
}

// The scale as the user wrote it: "2", "1.5".
std::string ScaleText(int pixelsPerInch) {
    std::ostringstream text;
    text << pixelsPerInch / 96.0;
    return text.str();
}

}  // namespace

std::string ScreenSetup::Text() const {
    std::string text = std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
    if (PixelsPerInch != 96) text += " at --scale " + ScaleText(PixelsPerInch);
    return text;
}

// As the console rounds it.
int PixelsPerInchOfScale(double scale) { return static_cast<int>(std::lround(96 * scale)); }

HeadlessConsole::HeadlessConsole(ui::HeadlessPlatform::Options options)
    : platform_(std::move(options)), application_(platform_) {
    screens_.MakeCurrent();
    app::CreateScreens(application_);
    application_.ShowMainForm();
    application_.Flush();
}

HeadlessConsole::HeadlessConsole(const ScreenSetup& screen, const ui::LocalDateTime& clockTime)
    : HeadlessConsole(OptionsFor(screen, clockTime)) {
    for (int tick = 0; tick < kTicksBeforeShown; ++tick) {
        platform_.AdvanceClock(*application_.TimeToNextTimer());
        application_.ProcessMessages();
    }
}

// Whatever the caller does with the application runs this console's handlers.
ui::TApplication& HeadlessConsole::Application() {
    screens_.MakeCurrent();
    return application_;
}

void HeadlessConsole::Click(ui::Point at) {
    screens_.MakeCurrent();
    platform_.Press(at);
    platform_.Release(at);
    application_.ProcessMessages();
}

void HeadlessConsole::Click(ui::TPanel& element) {
    ui::Rect area = element.ClippedFormRect();
    ui::TForm& form = *element.Form();
    Click({form.Left() + area.Left + area.Width / 2, form.Top() + area.Top + area.Height / 2});
}

void HeadlessConsole::MoveTo(ui::Point at) {
    screens_.MakeCurrent();
    platform_.MovePointer(at);
    application_.ProcessMessages();
}

void HeadlessConsole::Advance(ui::Duration span) {
    screens_.MakeCurrent();
    ui::TimePoint end = platform_.Now() + span;
    for (;;) {
        auto wait = application_.TimeToNextTimer();
        if (!wait || application_.Terminated() || platform_.Now() + *wait > end) break;
        platform_.AdvanceClock(*wait);
        application_.ProcessMessages();
    }
    platform_.AdvanceClock(std::chrono::duration_cast<ui::Duration>(end - platform_.Now()));
    application_.ProcessMessages();
}

void HeadlessConsole::ShowFrame() {
    const ui::Rect& screen = platform_.WindowArea();
    // Before the frame is shown the picture covers the screen; afterwards the see-through middle
    // of the page area lets a click through to it.
    Click({screen.Left + screen.Width / 2, screen.Top + screen.Height / 2});
}

std::vector<ui::TPanel*> HeadlessConsole::MenuEntries() {
    screens_.MakeCurrent();
    const auto entries = screens::FormLeft->Entries();
    return {entries.begin(), entries.end()};
}

bool HeadlessConsole::ChooseEntry(const std::string& text) {
    // An entry's caption is its configured text with one blank appended.
    for (ui::TPanel* entry : MenuEntries()) {
        if (entry->Caption() == text + " ") {
            Click(*entry);
            return true;
        }
    }
    return false;
}

}  // namespace tools
