#pragma once
// The left menu: eleven entries and the marker beside the middle one. Choosing an entry
// highlights it, loads its page file and shows the page.
#include <array>
#include <memory>
#include <string>

#include "config/IniFile.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace screens {

class TFormLeft : public ui::TForm {
public:
    explicit TFormLeft(ui::TApplication& owner);

    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TPanel* Panel4 = nullptr;
    ui::TPanel* Panel5 = nullptr;
    ui::TPanel* Panel8 = nullptr;
    ui::TPanel* Panel9 = nullptr;
    ui::TPanel* Panel10 = nullptr;
    ui::TPanel* Panel11 = nullptr;
    ui::TPanel* Panel7 = nullptr;
    ui::TPanel* Panel6 = nullptr;
    ui::TPanel* Panel12 = nullptr;

    // The eleven menu entries, top to bottom.
    std::array<ui::TPanel*, 11> Entries() const;

    void Panel1Click(ui::TObject* Sender);
};

extern TFormLeft* FormLeft;

// The page file open for the page screen, or default.ini after a deselection.
extern std::unique_ptr<config::TIniFile> PageConfig;
// Opens `fileName` in the configuration folder as PageConfig. A name that would reach outside
// the folder opens nothing readable: every read gives its default.
void OpenPageConfig(const std::string& fileName);
// Copies the page texts of PageConfig into the page screen.
void LoadPagePanels();

// The page file of a menu entry: its caption without any space, then ".ini".
std::string PageFileName(const std::string& caption);

}  // namespace screens
