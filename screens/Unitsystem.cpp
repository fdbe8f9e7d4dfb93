/*
 * Builds the page window from a table of records and fits its contents to the current page when it
 * is shown. The menu's click handler opens a page file, LoadPagePanels writes its texts into the
 * panels that PagePanels returns, and the window is then hidden and shown again. That show runs
 * FormShow, which places the bar by the menu's marker and drops the fields without text, so the
 * captions have to be in place before it.
 */
#include "screens/Unitsystem.h"

#include <algorithm>

#include "screens/Layout.h"
#include "screens/Palette.h"
#include "screens/Unitleft.h"

namespace screens {

// The menu's handlers use this pointer without a null check, so it has to be set before the first
// click on an entry.
TFormSystem* FormSystem = nullptr;
// Kept outside the form, so ScreenSet swaps it together with the window pointer and each console
// keeps its own count.
int BlinkCount = 0;

namespace {

using assets::Picture;

// clang-format off
const WindowRecord<TFormSystem> kWindowRecord{
    .Properties = {.Name = "FormSystem", .Caption = "FormSystem", .ClientWidth = 813,
                   .ClientHeight = 562, .FormStyle = ui::TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200, .TransparentColor = true},
    .Events = {.OnShow = &TFormSystem::FormShow}};

using PanelMember = ui::TPanel* TFormSystem::*;

// The name doubles as the design caption. It is also the key that LoadPagePanels looks up in the
// page file, so renaming a segment changes which text it gets.
constexpr ElementRecord<TFormSystem> BarSegment(PanelMember member, const char* name, Rect bounds,
                                                TAnchors anchors, TColor fill) {
    return Panel(member, name, bounds, anchors, fill, name, kPageFont, kCentre);
}

// Takes the caption apart from the name because the two differ in the fifth column. The page text
// follows the name: the value of key Panel18 lands in the bottom field, at 674, 503, whose design
// caption is Panel21.
constexpr ElementRecord<TFormSystem> Field(PanelMember member, const char* name,
                                           const char* caption, Rect bounds, TAnchors anchors) {
    return Panel(member, name, bounds, anchors, SkyBlue, caption, kPageFont, kCentre);
}

// The fields stand in five columns of four; the fifth column counts upwards and its design
// captions run the other way from its names.
const ElementRecord<TFormSystem> kElements[] = {
    BarSegment(&TFormSystem::Panel1, "Panel1", {0, 296, 430, 41}, akLeft | akTop | akRight, Blue),
    BarSegment(&TFormSystem::Panel3, "Panel3", {730, 296, 74, 41}, akTop | akRight, Blue),
    Image(&TFormSystem::Image1, "Image1", &TFormSystem::Panel3, {33, 0, 41, 41}, Picture::EndCap, kMask),
    BarSegment(&TFormSystem::Panel2, "Panel2", {703, 296, 24, 41}, akTop | akRight, Yellow),
    BarSegment(&TFormSystem::Panel4, "Panel4", {435, 296, 130, 41}, akTop | akRight, PaleCyan),
    BarSegment(&TFormSystem::Panel5, "Panel5", {570, 296, 130, 41}, akTop | akRight, SkyBlue),
    Field(&TFormSystem::Panel6, "Panel6", "Panel6", {10, 362, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel7, "Panel7", "Panel7", {10, 409, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel8, "Panel8", "Panel8", {10, 456, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel9, "Panel9", "Panel9", {10, 503, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel10, "Panel10", "Panel10", {172, 362, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel11, "Panel11", "Panel11", {172, 409, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel12, "Panel12", "Panel12", {172, 456, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel13, "Panel13", "Panel13", {172, 503, 130, 41}, akLeft | akBottom),
    Field(&TFormSystem::Panel14, "Panel14", "Panel14", {515, 362, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel15, "Panel15", "Panel15", {515, 409, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel16, "Panel16", "Panel16", {515, 456, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel17, "Panel17", "Panel17", {515, 503, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel18, "Panel18", "Panel21", {674, 503, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel19, "Panel19", "Panel20", {674, 456, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel20, "Panel20", "Panel19", {674, 409, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel21, "Panel21", "Panel18", {674, 362, 130, 41}, akRight | akBottom),
    Field(&TFormSystem::Panel22, "Panel22", "Panel22", {341, 362, 130, 41}, akLeft | akRight | akBottom),
    Field(&TFormSystem::Panel23, "Panel23", "Panel23", {341, 409, 130, 41}, akLeft | akRight | akBottom),
    Field(&TFormSystem::Panel24, "Panel24", "Panel24", {341, 456, 130, 41}, akLeft | akRight | akBottom),
    Field(&TFormSystem::Panel25, "Panel25", "Panel25", {341, 503, 130, 41}, akLeft | akRight | akBottom),
    Panel(&TFormSystem::Panel26, "Panel26", {0, 274, 34, 22}, akLeft | akTop, Blue, "", kPageFont, kCentre),
    Image(&TFormSystem::Image2, "Image2", &TFormSystem::Panel26, {0, 0, 34, 23}, Picture::InnerCornerBottom, kMask),
    Timer(&TFormSystem::Timer1, "Timer1", false, 1000, &TFormSystem::Timer1Timer),
};
// clang-format on

}  // namespace

TFormSystem::TFormSystem(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormSystem>(*this, kWindowRecord, kElements);
}

// Ordered by number, not by place: from left to right the columns begin with Panel6, Panel10,
// Panel22, Panel14 and Panel18.
std::array<ui::TPanel*, 20> TFormSystem::Fields() const {
    return {Panel6,  Panel7,  Panel8,  Panel9,  Panel10, Panel11, Panel12,
            Panel13, Panel14, Panel15, Panel16, Panel17, Panel18, Panel19,
            Panel20, Panel21, Panel22, Panel23, Panel24, Panel25};
}

std::array<ui::TPanel*, 25> TFormSystem::PagePanels() const {
    std::array<ui::TPanel*, 25> panels{Panel1, Panel2, Panel3, Panel4, Panel5};
    // The five bar panels fill indexes 0 to 4, so Panel6 goes to 5 and Panel25 to 24, the last
    // slot. The copy checks no bounds: a new field means changing both array sizes and the ones in
    // LoadPagePanels.
    std::ranges::copy(Fields(), panels.begin() + 5);
    return panels;
}

// The page bar stands level with the lower end of the menu's marker, the corner piece on its
// left end; a field shows only while it has a text.
void TFormSystem::FormShow(ui::TObject*) {
    // The marker's position is relative to the menu window. It can be used here unconverted
    // because FormClick gives both windows the same top. At the design sizes the bar's top is 215
    // + 20 - 41 = 194.
    ui::TPanel* marker = FormLeft->Panel12;
    Panel1->SetTop(marker->Top() + marker->Height() - Panel1->Height());
    for (ui::TPanel* segment : {Panel2, Panel3, Panel4, Panel5}) segment->SetTop(Panel1->Top());
    // The corner piece ends where the bar begins: with the bar at 194 its top is 194 - 22 = 172.
    Panel26->SetTop(Panel1->Top() - Panel26->Height());
    // Sets both states, so a field hidden for one page comes back for the next. A key missing from
    // the page file reads as empty and hides its field; the bar's segments stay even without text.
    for (ui::TPanel* field : Fields()) field->SetVisible(!field->Caption().empty());
}

// Blinks the page bar's lamp ten times, then hides the page.
void TFormSystem::Timer1Timer(ui::TObject*) {
    ++BlinkCount;
    Panel2->SetColor(Panel2->Color() == Yellow ? Peach : Yellow);
    // Ten is even, so a lamp that starts yellow is yellow again at this point. The test is for
    // equality, so the count has to start below ten, hence the reset to zero.
    if (BlinkCount == 10) {
        Hide();
        BlinkCount = 0;
        Timer1->SetEnabled(false);
    }
}

}  // namespace screens
