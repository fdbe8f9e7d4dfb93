#pragma once
// The platform for tests: virtual monitors, a clock that the test advances, pointer input
// injected at desktop coordinates, and the presented frame readable pixel by pixel.
#include <deque>
#include <string>
#include <vector>

#include "toolkit/Platform.h"

namespace ui {

class HeadlessPlatform : public Platform {
public:
    struct Options {
        std::vector<Rect> Monitors{{0, 0, 1024, 768}};
        int PixelsPerInch = 96;
        LocalDateTime StartTime{2025, 3, 7, 5, 9, 5, 3};
        LocaleFormats Formats;
        // False: Present records the rectangles but copies no pixels, like the real platform,
        // which shows the surface itself (for benchmarks; Presented() is then empty).
        bool KeepsPresentedFrame = true;
    };
    struct ShownError {
        std::string Title;
        std::string Message;
    };

    HeadlessPlatform() : HeadlessPlatform(Options{}) {}
    explicit HeadlessPlatform(Options options);

    // What the test does.
    void Inject(const Event& event) { queue_.push_back(event); }
    void MovePointer(Point at);
    // A press completes a double-click when it follows the previous press within the
    // double-click time and distance.
    void Press(Point at);
    void Release(Point at);
    void Close() { Inject({.Kind = Event::Type::CloseRequest, .At = {}}); }
    void AdvanceClock(Duration by) { now_ += by; }
    void SetLocaleFormats(const LocaleFormats& formats);
    void SetMonitors(std::vector<Rect> monitors) { options_.Monitors = std::move(monitors); }

    // What the test looks at: the screen, as presented.
    const Bitmap& Presented() const { return presented_; }
    const Rect& WindowArea() const { return windowArea_; }
    const std::vector<ShownError>& Errors() const { return errors_; }
    // Every call of Present since the start or the last ForgetPresentations, with the
    // rectangles it presented.
    const std::vector<std::vector<Rect>>& Presentations() const { return presentations_; }
    // Lets a long run keep its memory flat: the record grows by one entry a frame.
    void ForgetPresentations() { presentations_ = {}; }

    static constexpr Duration kDoubleClickTime{500};
    static constexpr int kDoubleClickDistance = 4;

    // The platform's side.
    std::vector<Rect> Monitors() override { return options_.Monitors; }
    int PixelsPerInch() override { return options_.PixelsPerInch; }
    TimePoint Now() override { return now_; }
    LocalDateTime LocalNow() override;
    LocaleFormats ReadLocaleFormats() override { return options_.Formats; }
    std::optional<Event> WaitEvent(std::optional<Duration> timeout) override;
    void ShowWindow(const Rect& desktopArea) override;
    Bitmap& Surface() override { return surface_; }
    void Present(std::span<const Rect> areas) override;
    void ShowError(const std::string& title, const std::string& message) override;

private:
    Options options_;
    TimePoint start_;
    TimePoint now_;
    std::deque<Event> queue_;
    std::optional<TimePoint> lastPressTime_;
    Point lastPressAt_;
    Bitmap surface_;    // what the application composes on
    Bitmap presented_;  // what the screen shows
    Rect windowArea_;
    std::vector<ShownError> errors_;
    std::vector<std::vector<Rect>> presentations_;
};

}  // namespace ui
