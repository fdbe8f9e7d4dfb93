#include <string>
#include <vector>

#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unittop.h"
#include "tools/check/Checks.h"

namespace tools::check {

namespace {

// A panel as it lies on the screen: its window's place, clipped by its parents and its window.
struct Placed {
    const ui::TPanel* Panel;
    ui::Rect OnScreen;
};

std::string WindowName(const ui::TForm& form) {
    if (&form == screens::FormTop) return "the top bar";
    if (&form == screens::FormLeft) return "the menu";
    if (&form == screens::FormSystem) return "the page";
    return "the bottom bar";
}

// "the menu's Panel3 ("Life Support")": the window, the key the panel shows and its text.
std::string Describe(const ui::TPanel& panel) {
    std::string text = WindowName(*panel.Form()) + "'s " + panel.Name();
    std::string caption = panel.Caption();
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return caption.empty() ? text : text + " (\"" + caption + "\")";
}

// The panels of a shown window that the user sees, in the window's creation order.
void AddShownPanels(const ui::TForm& form, std::vector<Placed>& placed) {
    if (!form.Visible()) return;
    const ui::Rect window{form.Left(), form.Top(), form.Width(), form.Height()};
    for (ui::TControl* control : form.Controls()) {
        auto* panel = dynamic_cast<ui::TPanel*>(control);
        if (!panel || !panel->Showing()) continue;
        ui::Rect area =
            ui::Intersect(panel->ClippedFormRect().Offset(form.Left(), form.Top()), window);
        if (!area.Empty()) placed.push_back({panel, area});
    }
}

// Each pair of panels that overlap, where at least one is a panel of `of` (all of them when
// nothing is given), told against `file`.
void AddOverlaps(const std::vector<Placed>& placed, const ui::TForm* of, const std::string& file,
                 const std::string& size, Findings& findings) {
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            if (of && placed[a].Panel->Form() != of && placed[b].Panel->Form() != of) continue;
            if (ui::Intersect(placed[a].OnScreen, placed[b].OnScreen).Empty()) continue;
            findings.Add({file,
                          0,
                          Severity::Error,
                          Describe(*placed[a].Panel) + " and " + Describe(*placed[b].Panel) +
                              " are drawn over each other: the screen has no room for both at "
                              "this size",
                          {size}});
        }
}

std::vector<Placed> ShownPanels() {
    std::vector<Placed> placed;
    for (const ui::TForm* form :
         {static_cast<ui::TForm*>(screens::FormTop), static_cast<ui::TForm*>(screens::FormLeft),
          static_cast<ui::TForm*>(screens::FormSystem),
          static_cast<ui::TForm*>(screens::FormBottom)})
        AddShownPanels(*form, placed);
    return placed;
}

}  // namespace

void CheckOverlaps(const Folder& folder, const ScreenSetup& screen, Findings& findings) {
    const std::string size = screen.Text();
    HeadlessConsole console(screen, {2025, 1, 1});
    console.ShowFrame();
    AddOverlaps(ShownPanels(), nullptr, folder.Layout.Display, size, findings);
    // Each page, told against its file: what its own panels lie over.
    for (ui::TPanel* entry : console.MenuEntries()) {
        if (entry->Caption() == " ") continue;
        console.Click(*entry);
        const std::string& path = screens::PageConfig->FileName();
        if (path.empty() || Inspect(path).State != FileState::Readable) continue;
        AddOverlaps(ShownPanels(), screens::FormSystem,
                    folder.Display + path.substr(path.rfind('/') + 1), size, findings);
    }
}

}  // namespace tools::check
