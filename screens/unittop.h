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

    ui::TLabel* Label1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TPanel* Panel5 = nullptr;
    ui::TPanel* Panel6 = nullptr;
    ui::TPanel* PanelTimeDate = nullptr;
    ui::TTimer* Timer1 = nullptr;
    ui::TPanel* Panel7 = nullptr;
    ui::TPanel* Panel8 = nullptr;
    ui::TPanel* Panel9 = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TImage* Image2 = nullptr;
    ui::TImage* Image3 = nullptr;
    ui::TImage* Image4 = nullptr;

    void Timer1Timer(ui::TObject* Sender);
    void Panel3Resize(ui::TObject* Sender);
};

extern TFormTop* FormTop;

// The width that ends Panel3 five pixels left of the title; never below zero.
int TitleFitWidth(int titleLeft, int panelLeft);

}  // namespace screens
