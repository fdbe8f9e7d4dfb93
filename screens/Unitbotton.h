#pragma once
// The bottom bar: the back control and the exit control.
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace screens {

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

    void Panel4Click(ui::TObject* Sender);
    void Panel2Click(ui::TObject* Sender);
};

extern TFormBottom* FormBottom;

}  // namespace screens
