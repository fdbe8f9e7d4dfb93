#pragma once
// The root of everything that raises events, and the event type that every handler has.
#include <functional>

namespace ui {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace ui
