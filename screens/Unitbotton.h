#pragma once
// The bottom bar: the back control and the exit control.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace screens {

class TFormBottom : public ui::TForm {
public:
    explicit TFormBottom(ui::TApplication& owner);

    ui::TPanel* Panel1;
    ui::TPanel* Panel2;
    ui::TPanel* Panel3;
    ui::TPanel* Panel4;
    ui::TPanel* Panel5;
    ui::TPanel* Panel6;
    ui::TImage* Image1;
    ui::TImage* Image3;
    ui::TImage* Image4;

    void Panel4Click(ui::TObject* Sender);
    void Panel2Click(ui::TObject* Sender);
};

extern TFormBottom* FormBottom;

}  // namespace screens
