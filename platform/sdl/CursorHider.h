#pragma once
// Hides the pointer after a while without movement and shows it again when it moves: on a wall
// the arrow would otherwise stay over the bars forever.
#include <optional>

#include "toolkit/Platform.h"

namespace ui {

class CursorHider {
public:
    CursorHider(Duration delay, TimePoint now);

    // When the pointer is due to disappear; nothing while it is hidden.
    std::optional<TimePoint> Due() const;
    // The pointer moved: it shows, and the wait starts anew.
    void Moved(TimePoint now);
    void HideIfDue(TimePoint now);

private:
    Duration delay_;
    TimePoint lastMoved_;
    bool hidden_ = false;
};

}  // namespace ui
