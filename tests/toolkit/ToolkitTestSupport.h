#pragma once
// The toolkit on its own, on the headless platform: windows made by the test, no screens.
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace toolkit_test {

class TestForm : public ui::TForm {
public:
    explicit TestForm(ui::TApplication& owner) : TForm(owner, "TestForm") {}
};

// The application with its first window, the main one, made: a black window at `mainBounds`.
class Desktop {
public:
    explicit Desktop(ui::Rect mainBounds = {0, 0, 200, 100}) : application_(platform_) {
        main_ = NewForm(mainBounds, ui::clBlack);
    }

    ui::HeadlessPlatform& Platform() { return platform_; }
    ui::TApplication& Application() { return application_; }
    ui::TForm& Main() { return *main_; }
    const ui::Bitmap& Frame() const { return platform_.Presented(); }

    // A window of one colour; the first one made is the main window.
    ui::TForm* NewForm(ui::Rect bounds, ui::TColor color) {
        TestForm* form = nullptr;
        application_.CreateForm(form);
        form->SetBounds(bounds);
        form->SetColor(color);
        return form;
    }

private:
    ui::HeadlessPlatform platform_;
    ui::TApplication application_;
    ui::TForm* main_ = nullptr;
};

}  // namespace toolkit_test
