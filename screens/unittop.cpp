/*
 * Lays out the top bar from two constant tables and keeps two parts of it up to date. The
 * constructor passes the window record and the element table to BuildLayout; each table row names
 * the TFormTop member it belongs to, and some rows also name a handler. From then on events drive
 * the code: a resize of Panel3 fits it to the title, and each tick of Timer1 rewrites the clock
 * and switches the lamp. The handlers reach their controls through the member pointers, so they
 * need a finished layout.
 */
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

// Pixels left free between the right edge of Panel3 and the left edge of the title.
constexpr int kTitleGap = 5;

// clang-format off
const WindowRecord<TFormTop> kWindowRecord{
    .Properties = {.Name = "FormTop", .Caption = "FormTop", .ClientWidth = 800,
                   .ClientHeight = 75, .FormStyle = TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200}};

// An image's bounds count from the corner of the panel it names: Image1 at 116 with width 41 ends
// at 157, the right edge of Panel5. Image2 starts at -7, so half of its 14 pixels lie left of
// Panel7. A panel or image that is moved or widened needs its partner changed too.
const ElementRecord<TFormTop> kElements[] = {
    Element(&TFormTop::Label1, {
        .Name = "Label1", .Bounds = {532, 10, 99, 42}, .Anchors = akTop | akRight,
        .Caption = "Label1", .Font = kTitleFont,
        .Alignment = {TAlignment::taLeftJustify, TVerticalAlignment::taAlignTop},
        .BiDiMode = TBiDiMode::bdRightToLeft}),
    Panel(&TFormTop::Panel1, "Panel1", {10, 10, 213, 41}, akLeft | akTop, Orange, "Panel1", kBarFont, kRightTop),
    Image(&TFormTop::Image4, "Image4", &TFormTop::Panel1, {0, 0, 34, 23}, Picture::OuterCornerTop, kMask),
    Panel(&TFormTop::Panel2, "Panel2", {223, 10, 101, 41}, akLeft | akTop, Orange, "Panel2", kBarFont, kRightTop),
    Panel(&TFormTop::Panel3, "Panel3", {324, 10, 204, 41}, akLeft | akTop, Orange, "Panel3", kBarFont, kRightTop)
        .WithOnResize(&TFormTop::Panel3Resize),
    Panel(&TFormTop::Panel5, "Panel5", {635, 10, 157, 41}, akTop | akRight, Gold, "Panel5", kBarFont, kRightTop),
    Image(&TFormTop::Image1, "Image1", &TFormTop::Panel5, {116, 0, 41, 41}, Picture::EndCap, kMask),
    Panel(&TFormTop::Panel6, "Panel6", {10, 51, 213, 24}, akLeft | akTop, Orange, "Panel6", kBarFont, kRightTop),
    Image(&TFormTop::Image3, "Image3", &TFormTop::Panel6, {179, 1, 34, 23}, Picture::InnerCornerTop, kMask),
    Panel(&TFormTop::PanelTimeDate, "PanelTimeDate", {552, 52, 200, 23}, akTop | akRight, Black, "00:00:00 00.00.0000", kClockFont, kCentre),
    Panel(&TFormTop::Panel7, "Panel7", {432, 55, 92, 17}, akTop | akRight, SkyBlue, "Panel7", kSmallBarFont, kRightCentre),
    Image(&TFormTop::Image2, "Image2", &TFormTop::Panel7, {-7, 0, 14, 17}, Picture::SmallLeftCap, kMask),
    Panel(&TFormTop::Panel8, "Panel8", {529, 55, 19, 17}, akTop | akRight, Yellow, "Panel8", kSmallBarFont, kCentre),
    Panel(&TFormTop::Panel9, "Panel9", {754, 55, 38, 17}, akTop | akRight, SkyBlue, "Panel9", kSmallBarFont, kCentre),
    Timer(&TFormTop::Timer1, "Timer1", true, 1000, &TFormTop::Timer1Timer),
};
// clang-format on

}  // namespace

TFormTop::TFormTop(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormTop>(*this, kWindowRecord, kElements);
}

// With the table's positions, 532 - 324 - 5 gives 203. A title that has grown left to 326 would
// give -3, which becomes 0.
int TitleFitWidth(int titleLeft, int panelLeft) {
    return std::max(titleLeft - panelLeft - kTitleGap, 0);
}

// The last orange panel ends five pixels left of the title, however long the title is.
void TFormTop::Panel3Resize(ui::TObject*) {
    // The new width depends on the two left edges and not on the old width, so running the handler
    // again gives the same result.
    Panel3->SetWidth(TitleFitWidth(Label1->Left(), Panel3->Left()));
}

// The clock shows the time and date in the user's formats; the lamp blinks.
void TFormTop::Timer1Timer(ui::TObject*) {
    const ui::LocaleFormats& formats = Owner().FormatSettings();
    // The moment is read once for both texts, so a tick at midnight cannot pair the old day's time
    // with the new date.
    ui::LocalDateTime now = Owner().GetPlatform().LocalNow();
    std::string time = ui::FormatDateTime(ui::LongTimeFormat(formats), now, formats);
    std::string date = ui::FormatDateTime(ui::ShortDateFormat(formats), now, formats);
    PanelTimeDate->SetCaption(time + " " + date);
    // The table starts the lamp in Yellow, so the first tick turns it Peach. Any colour other than
    // Yellow leads back to Yellow.
    Panel8->SetColor(Panel8->Color() == Yellow ? Peach : Yellow);
}

}  // namespace screens
