// A screen's element table fills the members that its rows name. What the compiler cannot see in
// a table, a parent that comes after its element or a member that two rows fill, stops the
// screen's creation with the element's name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "screens/Layout.h"
#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

// A small form whose members start as null and are filled by BuildLayout. The rows name them by
// pointer to member, so a table can be written before any form exists.
class TFormProbe : public ui::TForm {
public:
    explicit TFormProbe(ui::TApplication& owner) : TForm(owner, "FormProbe") {}

    ui::TPanel* Panel1 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TImage* Image1 = nullptr;
};

const WindowRecord<TFormProbe> kWindow{
    .Properties = {.Name = "FormProbe", .ClientWidth = 100, .ClientHeight = 100}};

// Member and name are separate arguments, so a test can pair a member with another element's name
// on purpose.
ElementRecord<TFormProbe> Row(ui::TPanel* TFormProbe::*member, const char* name) {
    return Panel(member, name, {0, 0, 50, 50}, akLeft | akTop, Orange, name, kBarFont, kCentre);
}

// The parent is given as a member, not as a panel, because the panel is created only while the
// table is built. Its row therefore has to come before this one.
ElementRecord<TFormProbe> PictureIn(ui::TPanel* TFormProbe::*parent) {
    return Image(&TFormProbe::Image1, "Image1", parent, {0, 0, 10, 10}, assets::Picture::EndCap,
                 kMask);
}

TEST(ElementTable, EachRowFillsItsMemberWithTheElementOfItsName) {
    scenario::Console console;
    TFormProbe form(console.Application());
    // Panel2 stands before the picture that it holds; the other order is the first mistake in the
    // test below.
    const std::vector<ElementRecord<TFormProbe>> rows = {Row(&TFormProbe::Panel1, "Panel1"),
                                                         Row(&TFormProbe::Panel2, "Panel2"),
                                                         PictureIn(&TFormProbe::Panel2)};
    BuildLayout<TFormProbe>(form, kWindow, rows);
    // The member and the search by name are two separate ways to an element, and both must lead to
    // the same object.
    EXPECT_EQ(form.Panel1, form.Find<ui::TPanel>("Panel1"));
    EXPECT_EQ(form.Panel2, form.Find<ui::TPanel>("Panel2"));
    EXPECT_EQ(form.Image1, form.Find<ui::TImage>("Image1"));
    EXPECT_EQ(form.Image1->Parent(), form.Panel2);
    // A row that names no parent puts its element directly on the form.
    EXPECT_EQ(form.Panel1->Parent(), &form);
}

TEST(ElementTable, MistakesTheCompilerCannotSeeStopTheCreation) {
    scenario::Console console;
    struct Case {
        const char* What;
        std::vector<ElementRecord<TFormProbe>> Rows;
        std::string Message;
    };
    // Each message names the row at which building stops. In the second table the element names
    // differ, so only the repeated member can be at fault, and the later row, Panel2, is reported.
    const Case cases[] = {
        {"a parent after its element",
         {PictureIn(&TFormProbe::Panel1), Row(&TFormProbe::Panel1, "Panel1")},
         "element Image1: its parent comes later in the table"},
        {"a member filled twice",
         {Row(&TFormProbe::Panel1, "Panel1"), Row(&TFormProbe::Panel1, "Panel2")},
         "element Panel2: its member is filled by an earlier row"},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that elements left by a stopped creation cannot affect the
        // next one.
        TFormProbe form(console.Application());
        try {
            BuildLayout<TFormProbe>(form, kWindow, c.Rows);
            // Reached only when BuildLayout returns without throwing.
            ADD_FAILURE() << c.What << " was built";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), c.Message) << c.What;
        }
    }
}

}  // namespace
}  // namespace ui_test
