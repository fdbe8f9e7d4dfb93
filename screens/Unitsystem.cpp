#include "screens/Unitsystem.h"

#include <string>

#include "screens/Layout.h"
#include "screens/Palette.h"
#include "screens/Unitleft.h"

namespace screens {

TFormSystem* FormSystem = nullptr;
int BlinkCount = 0;

namespace {

using assets::Picture;

// clang-format off
const WindowRecord<TFormSystem> kWindowRecord{
    .Properties = {.Name = "FormSystem", .Caption = "FormSystem", .ClientWidth = 813,
                   .ClientHeight = 562, .FormStyle = ui::TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200, .TransparentColor = true},
    .Events = {.OnShow = &TFormSystem::FormShow}};

constexpr ElementProperties BarSegment(const char* name, Rect bounds, TAnchors anchors, TColor fill) {
    return Panel(name, bounds, anchors, fill, name, kPageFont, kCentre);
}

constexpr ElementProperties Field(const char* name, const char* caption, Rect bounds, TAnchors anchors) {
    return Panel(name, bounds, anchors, SkyBlue, caption, kPageFont, kCentre);
}

// The fields stand in five columns of four; the fifth column counts upwards and its design
// captions run the other way from its names.
const ElementRecord<TFormSystem> kElements[] = {
    BarSegment("Panel1", {0, 296, 430, 41}, akLeft | akTop | akRight, Blue),
    BarSegment("Panel3", {730, 296, 74, 41}, akTop | akRight, Blue),
    Image("Image1", "Panel3", {33, 0, 41, 41}, Picture::EndCap, kMask),
    BarSegment("Panel2", {703, 296, 24, 41}, akTop | akRight, Yellow),
    BarSegment("Panel4", {435, 296, 130, 41}, akTop | akRight, PaleCyan),
    BarSegment("Panel5", {570, 296, 130, 41}, akTop | akRight, SkyBlue),
    Field("Panel6", "Panel6", {10, 362, 130, 41}, akLeft | akBottom),
    Field("Panel7", "Panel7", {10, 409, 130, 41}, akLeft | akBottom),
    Field("Panel8", "Panel8", {10, 456, 130, 41}, akLeft | akBottom),
    Field("Panel9", "Panel9", {10, 503, 130, 41}, akLeft | akBottom),
    Field("Panel10", "Panel10", {172, 362, 130, 41}, akLeft | akBottom),
    Field("Panel11", "Panel11", {172, 409, 130, 41}, akLeft | akBottom),
    Field("Panel12", "Panel12", {172, 456, 130, 41}, akLeft | akBottom),
    Field("Panel13", "Panel13", {172, 503, 130, 41}, akLeft | akBottom),
    Field("Panel14", "Panel14", {515, 362, 130, 41}, akRight | akBottom),
    Field("Panel15", "Panel15", {515, 409, 130, 41}, akRight | akBottom),
    Field("Panel16", "Panel16", {515, 456, 130, 41}, akRight | akBottom),
    Field("Panel17", "Panel17", {515, 503, 130, 41}, akRight | akBottom),
    Field("Panel18", "Panel21", {674, 503, 130, 41}, akRight | akBottom),
    Field("Panel19", "Panel20", {674, 456, 130, 41}, akRight | akBottom),
    Field("Panel20", "Panel19", {674, 409, 130, 41}, akRight | akBottom),
    Field("Panel21", "Panel18", {674, 362, 130, 41}, akRight | akBottom),
    Field("Panel22", "Panel22", {341, 362, 130, 41}, akLeft | akRight | akBottom),
    Field("Panel23", "Panel23", {341, 409, 130, 41}, akLeft | akRight | akBottom),
    Field("Panel24", "Panel24", {341, 456, 130, 41}, akLeft | akRight | akBottom),
    Field("Panel25", "Panel25", {341, 503, 130, 41}, akLeft | akRight | akBottom),
    Panel("Panel26", {0, 274, 34, 22}, akLeft | akTop, Blue, "", kPageFont, kCentre),
    Image("Image2", "Panel26", {0, 0, 34, 23}, Picture::InnerCornerBottom, kMask),
    Timer("Timer1", false, 1000, &TFormSystem::Timer1Timer),
};
// clang-format on

}  // namespace

TFormSystem::TFormSystem(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormSystem>(*this, kWindowRecord, kElements);
    Timer1 = Find<ui::TTimer>("Timer1");
    Panel1 = Find<ui::TPanel>("Panel1");
    Panel3 = Find<ui::TPanel>("Panel3");
    Panel2 = Find<ui::TPanel>("Panel2");
    Panel4 = Find<ui::TPanel>("Panel4");
    Panel5 = Find<ui::TPanel>("Panel5");
    Panel6 = Find<ui::TPanel>("Panel6");
    Panel7 = Find<ui::TPanel>("Panel7");
    Panel8 = Find<ui::TPanel>("Panel8");
    Panel9 = Find<ui::TPanel>("Panel9");
    Panel10 = Find<ui::TPanel>("Panel10");
    Panel11 = Find<ui::TPanel>("Panel11");
    Panel12 = Find<ui::TPanel>("Panel12");
    Panel13 = Find<ui::TPanel>("Panel13");
    Panel14 = Find<ui::TPanel>("Panel14");
    Panel15 = Find<ui::TPanel>("Panel15");
    Panel16 = Find<ui::TPanel>("Panel16");
    Panel17 = Find<ui::TPanel>("Panel17");
    Panel18 = Find<ui::TPanel>("Panel18");
    Panel19 = Find<ui::TPanel>("Panel19");
    Panel20 = Find<ui::TPanel>("Panel20");
    Panel21 = Find<ui::TPanel>("Panel21");
    Panel22 = Find<ui::TPanel>("Panel22");
    Panel23 = Find<ui::TPanel>("Panel23");
    Panel24 = Find<ui::TPanel>("Panel24");
    Panel25 = Find<ui::TPanel>("Panel25");
    Image1 = Find<ui::TImage>("Image1");
    Panel26 = Find<ui::TPanel>("Panel26");
    Image2 = Find<ui::TImage>("Image2");
}

// The page bar stands level with the lower end of the menu's marker, the corner piece on its
// left end; a field shows only while it has a text.
void TFormSystem::FormShow(ui::TObject*) {
    ui::TPanel* marker = FormLeft->Panel12;
    Panel1->SetTop(marker->Top() + marker->Height() - Panel1->Height());
    for (ui::TPanel* segment : {Panel2, Panel3, Panel4, Panel5}) segment->SetTop(Panel1->Top());
    Panel26->SetTop(Panel1->Top() - Panel26->Height());
    for (int n = 6; n <= 25; ++n) {
        auto* field = Find<ui::TPanel>("Panel" + std::to_string(n));
        field->SetVisible(!field->Caption().empty());
    }
}

// Blinks the page bar's lamp ten times, then hides the page.
void TFormSystem::Timer1Timer(ui::TObject*) {
    ++BlinkCount;
    Panel2->SetColor(Panel2->Color() == Yellow ? Peach : Yellow);
    if (BlinkCount == 10) {
        Hide();
        BlinkCount = 0;
        Timer1->SetEnabled(false);
    }
}

}  // namespace screens
