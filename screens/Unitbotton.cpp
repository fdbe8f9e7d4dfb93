#include "screens/Unitbotton.h"

#include "screens/Layout.h"
#include "screens/Unitleft.h"
#include "screens/unitback.h"
#include "screens/unittop.h"

namespace screens {

TFormBottom* FormBottom = nullptr;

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
        .WithOnClick(&TFormBottom::Panel4Click),
    Panel(&TFormBottom::Panel5, "Panel5", {639, 24, 153, 41}, akTop | akRight, Gold, "Panel5", kBarFont, kRightTop),
    Image(&TFormBottom::Image1, "Image1", &TFormBottom::Panel5, {112, 0, 41, 41}, Picture::EndCap, kMask),
    Panel(&TFormBottom::Panel6, "Panel6", {10, 0, 213, 24}, akLeft | akTop, Orange, "Panel6", kBarFont, kRightTop),
    Image(&TFormBottom::Image3, "Image3", &TFormBottom::Panel6, {179, 0, 34, 23}, Picture::InnerCornerBottom, kMask),
};
// clang-format on

}  // namespace

TFormBottom::TFormBottom(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormBottom>(*this, kWindowRecord, kElements);
}

// Exit: closing the main window ends the program.
void TFormBottom::Panel4Click(ui::TObject*) { FormBack->Close(); }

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
