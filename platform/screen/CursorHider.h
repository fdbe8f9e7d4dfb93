#pragma once
// Hides the pointer after a while without movement and shows it again when it moves: on a wall
// the arrow would otherwise stay over the bars forever.
#include <functional>
#include <optional>

#include "toolkit/Platform.h"

namespace ui {

class CursorHider {
public:
    // `show` shows the pointer (true) or hides it (false) on the system.
    using Show = std::function<void(bool shown)>;
    CursorHider(Duration delay, TimePoint now, Show show);

    // When the pointer is due to disappear; nothing while it is hidden.
    std::optional<TimePoint> Due() const;
    // The pointer moved: it shows, and the wait starts anew.
    void Moved(TimePoint now);
    void HideIfDue(TimePoint now);
    // Whether the pointer is hidden now.
    bool Hidden() const { return hidden_; }

private:
    Duration delay_;
    TimePoint lastMoved_;
    Show show_;
    bool hidden_ = false;
};

}  // namespace ui
