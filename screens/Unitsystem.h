#pragma once
// The page screen: a page bar lined up with the menu's marker and up to twenty text fields.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace screens {

class TFormSystem : public ui::TForm {
public:
    explicit TFormSystem(ui::TApplication& owner);

    ui::TTimer* Timer1;
    ui::TPanel* Panel1;
    ui::TPanel* Panel3;
    ui::TPanel* Panel2;
    ui::TPanel* Panel4;
    ui::TPanel* Panel5;
    ui::TPanel* Panel6;
    ui::TPanel* Panel7;
    ui::TPanel* Panel8;
    ui::TPanel* Panel9;
    ui::TPanel* Panel10;
    ui::TPanel* Panel11;
    ui::TPanel* Panel12;
    ui::TPanel* Panel13;
    ui::TPanel* Panel14;
    ui::TPanel* Panel15;
    ui::TPanel* Panel16;
    ui::TPanel* Panel17;
    ui::TPanel* Panel18;
    ui::TPanel* Panel19;
    ui::TPanel* Panel20;
    ui::TPanel* Panel21;
    ui::TPanel* Panel22;
    ui::TPanel* Panel23;
    ui::TPanel* Panel24;
    ui::TPanel* Panel25;
    ui::TImage* Image1;
    ui::TPanel* Panel26;
    ui::TImage* Image2;

    void Timer1Timer(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
};

extern TFormSystem* FormSystem;
// Ticks of the page screen's blink timer, which nothing starts.
extern int BlinkCount;

}  // namespace screens
