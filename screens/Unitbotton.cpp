#include "screens/Unitbotton.h"

#include "screens/Layout.h"
#include "screens/Unitleft.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace screens {

TFormBottom* FormBottom = nullptr;
ExitRule ExitControl;

namespace {

using assets::Picture;

// clang-format off
const WindowRecord<TFormBottom> kWindowRecord{
    .Properties = {.Name = "FormBottom", .Caption = "FormBottom", .ClientWidth = 800,
                   .ClientHeight = 75, .FormStyle = ui::TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200, .TransparentColor = true}};

const ElementRecord<TFormBottom> kElements[] = {
    Panel(&TFormBottom::Panel1, "Panel1", {10, 24, 213, 41}, akLeft | akTop, Orange, "Panel1", kBarFont, kRightTop),
    Image(&TFormBottom::Image4, "Image4", &TFormBottom::Panel1, {0, 18, 34, 23}, Picture::OuterCornerBottom, kMask),
    Panel(&TFormBottom::Panel2, "Panel2", {228, 24, 121, 41}, akLeft | akTop, Orange, "Panel2", kBarFont, kRightTop)
        .WithOnClick(&TFormBottom::Panel2Click),
    Panel(&TFormBottom::Panel3, "Panel3", {354, 24, 122, 41}, akLeft | akTop | akRight, Orange, "Panel3", kBarFont, kRightTop),
    Panel(&TFormBottom::Panel4, "Panel4", {481, 24, 153, 41}, akTop | akRight, Lavender, "Panel4", kBarFont, kRightTop)
        .WithOnClick(&TFormBottom::Panel4Click)
        .WithOnMouseDown(&TFormBottom::Panel4MouseDown)
        .WithOnMouseUp(&TFormBottom::Panel4MouseUp),
    Panel(&TFormBottom::Panel5, "Panel5", {639, 24, 153, 41}, akTop | akRight, Gold, "Panel5", kBarFont, kRightTop),
    Image(&TFormBottom::Image1, "Image1", &TFormBottom::Panel5, {112, 0, 41, 41}, Picture::EndCap, kMask),
    Panel(&TFormBottom::Panel6, "Panel6", {10, 0, 213, 24}, akLeft | akTop, Orange, "Panel6", kBarFont, kRightTop),
    Image(&TFormBottom::Image3, "Image3", &TFormBottom::Panel6, {179, 0, 34, 23}, Picture::InnerCornerBottom, kMask),
    Timer(&TFormBottom::Timer1, "Timer1", false, 1000, &TFormBottom::Timer1Timer),
};
// clang-format on

}  // namespace

TFormBottom::TFormBottom(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormBottom>(*this, kWindowRecord, kElements);
}

// Exit: closing the main window ends the program. A locked exit ends it from Timer1 instead.
void TFormBottom::Panel4Click(ui::TObject*) {
    if (ExitControl.By == ExitBy::Click) FormBack->Close();
}

// A press on the exit control starts the hold that a locked exit asks for, measured by the
// event loop's clock.
void TFormBottom::Panel4MouseDown(ui::TObject*) {
    if (ExitControl.By != ExitBy::Hold) return;
    Timer1->SetEnabled(false);
    Timer1->SetInterval(static_cast<int>(ExitControl.Hold.count()));
    Timer1->SetEnabled(true);
}

// Released before the time is up: the hold ends, and nothing happens.
void TFormBottom::Panel4MouseUp(ui::TObject*) { Timer1->SetEnabled(false); }

// The press has been held long enough. As with a click, it counts only while the pointer is
// still on the control: sliding off it lets go.
void TFormBottom::Timer1Timer(ui::TObject*) {
    Timer1->SetEnabled(false);
    if (Panel4->MouseInClient()) FormBack->Close();
}

// Back: leaves the page for the start page, or, with nothing selected, hides the frame.
void TFormBottom::Panel2Click(ui::TObject* Sender) {
    if (FormLeft->Panel12->Visible()) {
        FormLeft->Panel12->SetVisible(false);
        // The pointer is on this bar, so the menu finds no entry under it and deselects.
        FormLeft->Panel1Click(Sender);
        return;
    }
    FormTop->Hide();
    FormBottom->Hide();
    FormLeft->Hide();
}

}  // namespace screens
