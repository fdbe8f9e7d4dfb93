#pragma once
// The whole console on the headless platform, driven as a user would drive it.
#include <filesystem>
#include <memory>

#include "app/Console.h"
#include "config/ConfigFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Application.h"

namespace scenario {

class Console {
public:
    explicit Console(ui::HeadlessPlatform::Options options = {})
        : platform_(std::move(options)), application_(platform_) {
        app::CreateScreens(application_);
        application_.ShowMainForm();
        application_.Flush();
    }

    ui::HeadlessPlatform& Platform() { return platform_; }
    ui::TApplication& Application() { return application_; }
    const ui::Bitmap& Frame() const { return platform_.Presented(); }

    // Moves the pointer there, presses and releases, and lets the console handle it.
    void Click(ui::Point at) {
        platform_.Press(at);
        platform_.Release(at);
        application_.ProcessMessages();
    }
    void MoveTo(ui::Point at) {
        platform_.MovePointer(at);
        application_.ProcessMessages();
    }
    // Lets time pass; timers fire in order, each at its moment, as in the real loop, until the
    // console ends.
    void Advance(ui::Duration span) {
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

private:
    ui::HeadlessPlatform platform_;
    ui::TApplication application_;
};

// A configuration folder of the test's own, removed at the end.
class ConfigFolder {
public:
    ConfigFolder();
    ~ConfigFolder();
    // Writes `text` as the file `name` in the ini folder.
    void Write(const std::string& name, const std::string& text) const;
    const std::filesystem::path& IniFolder() const { return ini_; }

private:
    std::filesystem::path root_;
    std::filesystem::path ini_;
};

}  // namespace scenario
