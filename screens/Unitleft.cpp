#include "screens/Unitleft.h"

#include <algorithm>
#include <array>

#include "config/ConfigFolder.h"
#include "screens/Layout.h"
#include "screens/Unitsystem.h"
#include "screens/unittop.h"

namespace screens {

TFormLeft* FormLeft = nullptr;
std::unique_ptr<config::TIniFile> PageConfig;

namespace {

// clang-format off
const WindowRecord<TFormLeft> kWindowRecord{
    .Properties = {.Name = "FormLeft", .Caption = "FormLeft", .ClientWidth = 206,
                   .ClientHeight = 450, .FormStyle = ui::TFormStyle::fsStayOnTop,
                   .AlphaBlend = true, .AlphaBlendValue = 200, .TransparentColor = true}};

constexpr ElementRecord<TFormLeft> Entry(ui::TPanel* TFormLeft::*member, const char* name,
                                         Rect bounds, TAnchors anchors) {
    return Panel(member, name, bounds, anchors, Orange, name, kBarFont, kRightTop)
        .WithOnClick(&TFormLeft::Panel1Click);
}

const ElementRecord<TFormLeft> kElements[] = {
    Entry(&TFormLeft::Panel1, "Panel1", {10, 0, 179, 36}, akLeft | akTop),
    Entry(&TFormLeft::Panel2, "Panel2", {10, 40, 179, 40}, akLeft | akTop),
    Entry(&TFormLeft::Panel3, "Panel3", {10, 84, 179, 40}, akLeft | akTop),
    Entry(&TFormLeft::Panel4, "Panel4", {10, 128, 179, 40}, akLeft | akTop),
    Entry(&TFormLeft::Panel5, "Panel5", {10, 172, 179, 40}, akLeft | akTop),
    Entry(&TFormLeft::Panel8, "Panel8", {10, 282, 179, 40}, akLeft | akBottom),
    Entry(&TFormLeft::Panel9, "Panel9", {10, 326, 179, 40}, akLeft | akBottom),
    Entry(&TFormLeft::Panel10, "Panel10", {10, 370, 179, 40}, akLeft | akBottom),
    Entry(&TFormLeft::Panel11, "Panel11", {10, 414, 179, 36}, akLeft | akBottom),
    Entry(&TFormLeft::Panel7, "Panel7", {10, 238, 179, 40}, akLeft | akBottom),
    Entry(&TFormLeft::Panel6, "Panel6", {10, 216, 179, 17}, akLeft | akTop | akBottom),
    Panel(&TFormLeft::Panel12, "Panel12", {194, 215, 12, 20}, akLeft | akTop | akBottom, Blue, "Panel12", kBarFont, kRightTop)
        .Hidden()
        .WithOnClick(&TFormLeft::Panel1Click),
};
// clang-format on

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A page file name from the configuration must not lead out of the configuration folder.
bool StaysInFolder(const std::string& fileName) {
    return fileName.find('/') == std::string::npos && fileName.find('\0') == std::string::npos;
}

}  // namespace

TFormLeft::TFormLeft(ui::TApplication& owner) : TForm(owner, kWindowRecord.Properties.Name) {
    BuildLayout<TFormLeft>(*this, kWindowRecord, kElements);
}

std::array<ui::TPanel*, 11> TFormLeft::Entries() const {
    return {Panel1, Panel2, Panel3, Panel4,  Panel5, Panel6,
            Panel7, Panel8, Panel9, Panel10, Panel11};
}

std::string PageFileName(const std::string& caption) { return WithoutSpaces(caption) + ".ini"; }

void OpenPageConfig(const std::string& fileName) {
    // A reader on no file at all gives every default, as a missing page file does.
    PageConfig = std::make_unique<config::TIniFile>(
        StaysInFolder(fileName) ? config::InConfigFolder(fileName) : config::TIniFile(""));
}

// Every panel of the page screen takes the text under its own name in section "1".
void LoadPagePanels() {
    const std::array<ui::TPanel*, 25> panels = FormSystem->PagePanels();
    std::array<config::IniKey, 25> keys;
    for (std::size_t n = 0; n < panels.size(); ++n) keys[n] = {"1", panels[n]->Name()};
    // One pass over the page file for all twenty-five texts.
    const config::IniValues page = PageConfig->ReadKeys(keys);
    for (ui::TPanel* panel : panels) panel->SetCaption(page.ReadString("1", panel->Name(), ""));
}

// Selects the entry under the pointer, or deselects when there is none (a blank entry, the
// marker, or a call from the back control, which happens away from the menu).
void TFormLeft::Panel1Click(ui::TObject* Sender) {
    Panel12->SetVisible(false);
    std::string selection = " ";
    for (ui::TPanel* entry : Entries()) {
        if (entry->MouseInClient() && entry->Caption() != " ") {
            entry->SetColor(Mauve);
            Panel12->SetVisible(true);
            selection = entry->Caption();
        } else {
            entry->SetColor(Orange);
        }
    }
    if (selection != " ") {
        std::string title = WithoutSpaces(selection);
        OpenPageConfig(PageFileName(selection));
        FormTop->Label1->SetCaption(title);
        FormTop->Panel3Resize(Sender);
        LoadPagePanels();
        FormSystem->Hide();
        FormSystem->Show();
    } else {
        FormSystem->Hide();
        OpenPageConfig("default.ini");
        FormTop->Label1->SetCaption(PageConfig->ReadString("FormTop", "Panel4", "System"));
        FormTop->Panel3Resize(Sender);
    }
}

}  // namespace screens
