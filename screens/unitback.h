#pragma once
// The background screen: the main window, covering the first monitor with the space picture.
// A click on it lays out the frame of bars around the picture.
#include <memory>

#include "config/IniFile.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

namespace screens {

class TFormBack : public ui::TForm {
public:
    explicit TFormBack(ui::TApplication& owner);

    ui::TImage* Image1 = nullptr;

    void FormResize(ui::TObject* Sender);
    void FormClick(ui::TObject* Sender);
    void FormCreate(ui::TObject* Sender);
};

extern TFormBack* FormBack;
// The monitor the background screen covers, in the platform's order.
extern int MonitorIndex;
// default.ini, opened anew by every click on the background.
extern std::unique_ptr<config::TIniFile> LayoutConfig;

}  // namespace screens
