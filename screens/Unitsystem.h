#pragma once
// The page screen: a page bar lined up with the menu's marker and up to twenty text fields.
#include <array>

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace screens {

class TFormSystem : public ui::TForm {
public:
    explicit TFormSystem(ui::TApplication& owner);

    ui::TTimer* Timer1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TPanel* Panel4 = nullptr;
    ui::TPanel* Panel5 = nullptr;
    ui::TPanel* Panel6 = nullptr;
    ui::TPanel* Panel7 = nullptr;
    ui::TPanel* Panel8 = nullptr;
    ui::TPanel* Panel9 = nullptr;
    ui::TPanel* Panel10 = nullptr;
    ui::TPanel* Panel11 = nullptr;
    ui::TPanel* Panel12 = nullptr;
    ui::TPanel* Panel13 = nullptr;
    ui::TPanel* Panel14 = nullptr;
    ui::TPanel* Panel15 = nullptr;
    ui::TPanel* Panel16 = nullptr;
    ui::TPanel* Panel17 = nullptr;
    ui::TPanel* Panel18 = nullptr;
    ui::TPanel* Panel19 = nullptr;
    ui::TPanel* Panel20 = nullptr;
    ui::TPanel* Panel21 = nullptr;
    ui::TPanel* Panel22 = nullptr;
    ui::TPanel* Panel23 = nullptr;
    ui::TPanel* Panel24 = nullptr;
    ui::TPanel* Panel25 = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TPanel* Panel26 = nullptr;
    ui::TImage* Image2 = nullptr;

    // The page's twenty text fields, Panel6 to Panel25.
    std::array<ui::TPanel*, 20> Fields() const;
    // The panels that the page file writes, Panel1 to Panel25: the bar's five and the fields.
    std::array<ui::TPanel*, 25> PagePanels() const;

    void Timer1Timer(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
};

extern TFormSystem* FormSystem;
// Ticks of the page screen's blink timer, which nothing starts.
extern int BlinkCount;

}  // namespace screens
