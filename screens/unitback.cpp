#include "screens/unitback.h"

#include <initializer_list>

#include "config/ConfigFolder.h"
#include "screens/EntryCaption.h"
#include "screens/Layout.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unittop.h"
#include "toolkit/Application.h"

namespace screens {

TFormBack* FormBack = nullptr;
int MonitorIndex = 0;
std::unique_ptr<config::TIniFile> LayoutConfig;

namespace {

// clang-format off
const WindowRecord<TFormBack> kWindowRecord{
    .Properties = {.Name = "FormBack", .Caption = "FormBack", .ClientWidth = 800,
                   .ClientHeight = 600, .WindowState = ui::TWindowState::wsMaximized,
                   .Scaled = false},
    .Events = {.OnCreate = &TFormBack::FormCreate, .OnResize = &TFormBack::FormResize,
               .OnClick = &TFormBack::FormClick}};

const ElementRecord<TFormBack> kElements[] = {
    Image(&TFormBack::Image1, "Image1", kWindow, {0, 0, 800, 600}, assets::Picture::SpaceScene, kFitted)
        .WithOnClick(&TFormBack::FormClick),
};
// clang-format on

// Every key that a click reads from the layout file, so that one pass over the file finds them.
constexpr config::IniKey kLayoutKeys[] = {
    {"FormTop", "Panel1"},    {"FormTop", "Panel2"},    {"FormTop", "Panel3"},
    {"FormTop", "Panel4"},    {"FormTop", "Panel5"},    {"FormTop", "Panel6"},
    {"FormTop", "Panel7"},    {"FormTop", "Panel8"},    {"FormTop", "Panel9"},
    {"FormLeft", "Panel1"},   {"FormLeft", "Panel2"},   {"FormLeft", "Panel3"},
    {"FormLeft", "Panel4"},   {"FormLeft", "Panel5"},   {"FormLeft", "Panel6"},
    {"FormLeft", "Panel7"},   {"FormLeft", "Panel8"},   {"FormLeft", "Panel9"},
    {"FormLeft", "Panel10"},  {"FormLeft", "Panel11"},  {"FormLeft", "Panel12"},
    {"FormBottom", "Panel1"}, {"FormBottom", "Panel2"}, {"FormBottom", "Panel3"},
    {"FormBottom", "Panel4"}, {"FormBottom", "Panel5"}, {"FormBottom", "Panel6"},
};

// Bar and menu texts: each panel's value under the panel's own name as the key, or that name, as
// the panel's caption.
void ReadBarCaptions(const config::IniValues& layout, const char* section,
                     std::initializer_list<ui::TPanel*> panels) {
    for (ui::TPanel* panel : panels)
        panel->SetCaption(EntryCaption(layout.ReadString(section, panel->Name(), panel->Name())));
}

}  // namespace

TFormBack::TFormBack(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormBack>(*this, kWindowRecord, kElements);
}

void TFormBack::FormCreate(ui::TObject*) {
    MonitorIndex = 0;
    const ui::TMonitor monitor = Owner().Screen().Monitors(MonitorIndex);
    FormBack->SetLeft(monitor.Left());
    FormBack->SetTop(monitor.Top());
}

// The picture stays as large as the screen.
void TFormBack::FormResize(ui::TObject*) {
    Image1->SetWidth(FormBack->Width());
    Image1->SetHeight(FormBack->Height());
}

// Reads the layout file and frames the picture: the top bar along the upper edge, the bottom
// bar along the lower edge, the menu between them at the left, the page screen in the rest.
void TFormBack::FormClick(ui::TObject* Sender) {
    LayoutConfig = std::make_unique<config::TIniFile>(config::InConfigFolder("default.ini"));
    const config::IniValues layout = LayoutConfig->ReadKeys(kLayoutKeys);

    ReadBarCaptions(layout, "FormTop", {FormTop->Panel1, FormTop->Panel2, FormTop->Panel3});
    FormTop->Label1->SetCaption(layout.ReadString("FormTop", "Panel4", "Panel4"));
    FormTop->Panel3Resize(Sender);
    ReadBarCaptions(
        layout, "FormTop",
        {FormTop->Panel5, FormTop->Panel6, FormTop->Panel7, FormTop->Panel8, FormTop->Panel9});
    FormTop->SetLeft(FormBack->Left());
    FormTop->SetTop(FormBack->Top());
    FormTop->SetWidth(FormBack->Width());
    FormTop->Show();

    ReadBarCaptions(layout, "FormLeft",
                    {FormLeft->Panel1, FormLeft->Panel2, FormLeft->Panel3, FormLeft->Panel4,
                     FormLeft->Panel5, FormLeft->Panel6, FormLeft->Panel7, FormLeft->Panel8,
                     FormLeft->Panel9, FormLeft->Panel10, FormLeft->Panel11, FormLeft->Panel12});

    FormBottom->SetLeft(FormBack->Left());
    FormBottom->SetTop(FormBack->Top() + FormBack->Height() - FormBottom->Height());
    FormBottom->SetWidth(FormBack->Width());
    FormBottom->Show();
    ReadBarCaptions(layout, "FormBottom",
                    {FormBottom->Panel1, FormBottom->Panel2, FormBottom->Panel3, FormBottom->Panel4,
                     FormBottom->Panel5, FormBottom->Panel6});

    int between = FormBack->Height() - FormTop->Height() - FormBottom->Height();
    FormLeft->SetLeft(FormBack->Left());
    FormLeft->SetTop(FormBack->Top() + FormTop->Height());
    FormLeft->SetHeight(between);
    FormLeft->Show();

    FormSystem->SetLeft(FormBack->Left() + FormLeft->Width());
    FormSystem->SetTop(FormBack->Top() + FormTop->Height());
    FormSystem->SetWidth(FormBack->Width() - FormLeft->Width());
    FormSystem->SetHeight(between);
}

}  // namespace screens
