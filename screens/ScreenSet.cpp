#include "screens/ScreenSet.h"

#include <utility>

#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace screens {

namespace {

// The set whose values are in the globals now; its own members hold what the globals held
// before it came in (nothing, for the first).
ScreenSet* current = nullptr;

}  // namespace

ScreenSet::~ScreenSet() {
    if (current != this) return;
    SwapWithGlobals();
    current = nullptr;
}

void ScreenSet::MakeCurrent() {
    if (current == this) return;
    if (current) current->SwapWithGlobals();
    SwapWithGlobals();
    current = this;
}

void ScreenSet::SwapWithGlobals() {
    std::swap(formBack_, FormBack);
    std::swap(formTop_, FormTop);
    std::swap(formBottom_, FormBottom);
    std::swap(formLeft_, FormLeft);
    std::swap(formSystem_, FormSystem);
    std::swap(monitorIndex_, MonitorIndex);
    std::swap(layoutConfig_, LayoutConfig);
    std::swap(pageConfig_, PageConfig);
    std::swap(blinkCount_, BlinkCount);
    std::swap(exitControl_, ExitControl);
}

}  // namespace screens
