#include "screens/unittop.h"

#include <algorithm>

#include "locale/FormatDateTime.h"
#include "screens/Layout.h"
#include "toolkit/Application.h"

namespace screens {

TFormTop* FormTop = nullptr;

namespace {

using assets::Picture;
using ui::TAlignment;
using ui::TBiDiMode;
using ui::TFormStyle;
using ui::TVerticalAlignment;

constexpr int kTitleGap = 5;

// clang-format off
const WindowRecord<TFormTop> kWindowRecord{
    .Properties = {.Name = "FormTop", .Caption = "FormTop", .ClientWidth = 800,
                   .ClientHeight = 75, .FormStyle = TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200}};

const ElementRecord<TFormTop> kElements[] = {
    ElementProperties{
        .Kind = ElementKind::Label, .Name = "Label1", .Bounds = {532, 10, 99, 42}, .Anchors = akTop | akRight,
        .Caption = "Label1", .Font = kTitleFont,
        .Alignment = {TAlignment::taLeftJustify, TVerticalAlignment::taAlignTop},
        .BiDiMode = TBiDiMode::bdRightToLeft},
    Panel("Panel1", {10, 10, 213, 41}, akLeft | akTop, Orange, "Panel1", kBarFont, kRightTop),
    Image("Image4", "Panel1", {0, 0, 34, 23}, Picture::OuterCornerTop, kMask),
    Panel("Panel2", {223, 10, 101, 41}, akLeft | akTop, Orange, "Panel2", kBarFont, kRightTop),
    Panel("Panel3", {324, 10, 204, 41}, akLeft | akTop, Orange, "Panel3", kBarFont, kRightTop)
        .WithOnResize(&TFormTop::Panel3Resize),
    Panel("Panel5", {635, 10, 157, 41}, akTop | akRight, Gold, "Panel5", kBarFont, kRightTop),
    Image("Image1", "Panel5", {116, 0, 41, 41}, Picture::EndCap, kMask),
    Panel("Panel6", {10, 51, 213, 24}, akLeft | akTop, Orange, "Panel6", kBarFont, kRightTop),
    Image("Image3", "Panel6", {179, 1, 34, 23}, Picture::InnerCornerTop, kMask),
    Panel("PanelTimeDate", {552, 52, 200, 23}, akTop | akRight, Black, "00:00:00 00.00.0000", kClockFont, kCentre),
    Panel("Panel7", {432, 55, 92, 17}, akTop | akRight, SkyBlue, "Panel7", kSmallBarFont, kRightCentre),
    Image("Image2", "Panel7", {-7, 0, 14, 17}, Picture::SmallLeftCap, kMask),
    Panel("Panel8", {529, 55, 19, 17}, akTop | akRight, Yellow, "Panel8", kSmallBarFont, kCentre),
    Panel("Panel9", {754, 55, 38, 17}, akTop | akRight, SkyBlue, "Panel9", kSmallBarFont, kCentre),
    Timer("Timer1", true, 1000, &TFormTop::Timer1Timer),
};
// clang-format on

}  // namespace

TFormTop::TFormTop(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormTop>(*this, kWindowRecord, kElements);
    Label1 = Find<ui::TLabel>("Label1");
    Panel1 = Find<ui::TPanel>("Panel1");
    Panel2 = Find<ui::TPanel>("Panel2");
    Panel3 = Find<ui::TPanel>("Panel3");
    Panel5 = Find<ui::TPanel>("Panel5");
    Panel6 = Find<ui::TPanel>("Panel6");
    PanelTimeDate = Find<ui::TPanel>("PanelTimeDate");
    Timer1 = Find<ui::TTimer>("Timer1");
    Panel7 = Find<ui::TPanel>("Panel7");
    Panel8 = Find<ui::TPanel>("Panel8");
    Panel9 = Find<ui::TPanel>("Panel9");
    Image1 = Find<ui::TImage>("Image1");
    Image2 = Find<ui::TImage>("Image2");
    Image3 = Find<ui::TImage>("Image3");
    Image4 = Find<ui::TImage>("Image4");
}

int TitleFitWidth(int titleLeft, int panelLeft) {
    return std::max(titleLeft - panelLeft - kTitleGap, 0);
}

// The last orange panel ends five pixels left of the title, however long the title is.
void TFormTop::Panel3Resize(ui::TObject*) {
    Panel3->SetWidth(TitleFitWidth(Label1->Left(), Panel3->Left()));
}

// The clock shows the time and date in the user's formats; the lamp blinks.
void TFormTop::Timer1Timer(ui::TObject*) {
    const ui::LocaleFormats& formats = Owner().FormatSettings();
    ui::LocalDateTime now = Owner().GetPlatform().LocalNow();
    std::string time = ui::FormatDateTime(ui::LongTimeFormat(formats), now, formats);
    std::string date = ui::FormatDateTime(ui::ShortDateFormat(formats), now, formats);
    PanelTimeDate->SetCaption(time + " " + date);
    Panel8->SetColor(Panel8->Color() == Yellow ? Peach : Yellow);
}

}  // namespace screens
