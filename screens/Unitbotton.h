#pragma once
// The bottom bar: the back control and the exit control.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/Platform.h"
#include "toolkit/Timer.h"

namespace screens {

// What it takes at the exit control to end the console: a click, as always; a press held for
// `Hold` (a press released earlier does nothing); or nothing at all, for a wall that nobody
// standing at it may end.
enum class ExitBy { Click, Hold, Never };
struct ExitRule {
    ExitBy By = ExitBy::Click;
    ui::Duration Hold{};
};

class TFormBottom : public ui::TForm {
public:
    explicit TFormBottom(ui::TApplication& owner);

    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TPanel* Panel4 = nullptr;
    ui::TPanel* Panel5 = nullptr;
    ui::TPanel* Panel6 = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TImage* Image3 = nullptr;
    ui::TImage* Image4 = nullptr;
    ui::TTimer* Timer1 = nullptr;  // measures a press held on the exit control

    void Panel4Click(ui::TObject* Sender);
    void Panel4MouseDown(ui::TObject* Sender);
    void Panel4MouseUp(ui::TObject* Sender);
    void Timer1Timer(ui::TObject* Sender);
    void Panel2Click(ui::TObject* Sender);
};

extern TFormBottom* FormBottom;
// Set before the console runs; a click unless the kiosk locks the exit.
extern ExitRule ExitControl;

}  // namespace screens
