#pragma once
// The top bar: a row of panels, the page title, a lamp and a clock.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace screens {

class TFormTop : public ui::TForm {
public:
    explicit TFormTop(ui::TApplication& owner);

    ui::TLabel* Label1;
    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TPanel* Panel3;
    ui::TPanel* Panel5;
    ui::TPanel* Panel6;
    ui::TPanel* PanelTimeDate;
    ui::TTimer* Timer1;
    ui::TPanel* Panel7;
    ui::TPanel* Panel8;
    ui::TPanel* Panel9;
    ui::TImage* Image1;
    ui::TImage* Image2;
    ui::TImage* Image3;
    ui::TImage* Image4;

    void Timer1Timer(ui::TObject* Sender);
    void Panel3Resize(ui::TObject* Sender);
};

extern TFormTop* FormTop;

// The width that ends Panel3 five pixels left of the title; never below zero.
int TitleFitWidth(int titleLeft, int panelLeft);

}  // namespace screens
