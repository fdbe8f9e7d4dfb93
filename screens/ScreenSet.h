#pragma once
// The screens' globals as one console holds them: the five windows, the open layout and page
// files, the monitor's index, the blink count and what the exit control asks for. The handlers
// read the globals, as the console has one set of screens; a process that runs more than one
// console (tests, tools) puts each console's set into the globals while that console runs, and
// keeps the others aside.
#include <memory>

#include "config/IniFile.h"
#include "screens/Unitbotton.h"

namespace screens {

class TFormBack;
class TFormTop;
class TFormBottom;
class TFormLeft;
class TFormSystem;

class ScreenSet {
public:
    ScreenSet() = default;
    // The set in the globals is taken out with its owner; the globals are left empty.
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    // Puts this set into the globals and the set that was there back with its owner.
    void MakeCurrent();

private:
    void SwapWithGlobals();

    TFormBack* formBack_ = nullptr;
    TFormTop* formTop_ = nullptr;
    TFormBottom* formBottom_ = nullptr;
    TFormLeft* formLeft_ = nullptr;
    TFormSystem* formSystem_ = nullptr;
    int monitorIndex_ = 0;
    std::unique_ptr<config::TIniFile> layoutConfig_;
    std::unique_ptr<config::TIniFile> pageConfig_;
    int blinkCount_ = 0;
    ExitRule exitControl_;
};

}  // namespace screens
