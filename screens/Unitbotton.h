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
    TFormBottom();

    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TPanel* Panel3;
    ui::TPanel* Panel4;
    ui::TPanel* Panel5;
    ui::TPanel* Panel6;
    ui::TImage* Image1;
    ui::TImage* Image3;
    ui::TImage* Image4;
    ui::TTimer* Timer1;  // measures a press held on the exit control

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
