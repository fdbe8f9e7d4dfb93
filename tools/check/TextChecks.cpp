#include "tools/check/Checks.h"

#include <algorithm>
#include <cwchar>
#include <optional>

#include "screens/EntryCaption.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unittop.h"
#include "text/Text.h"

namespace tools::check {

namespace {

// Where each character of a text starts, in bytes, by the locale's character set; a byte that
// starts no character counts as one.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        std::size_t length = std::mbrlen(text.data() + at, text.size() - at, &state);
        if (length == 0 || length > text.size() - at) {
            length = 1;
            state = {};
        }
        at += length;
    }
    starts.push_back(text.size());
    return starts;
}

int WidthOf(const ui::TFont& font, std::string_view text) {
    return text.empty() ? 0 : ui::MeasureCaption(font, text).Width;
}

// The index of the first character boundary at which `holds` turns true (it turns once and stays);
// one past the last boundary when it never does.
template <class Predicate>
std::size_t FirstWhere(const std::vector<std::size_t>& starts, Predicate holds) {
    std::size_t low = 0, high = starts.size();
    while (low < high) {
        std::size_t middle = (low + high) / 2;
        if (holds(starts[middle]))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::string WithoutTrailingBlank(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

struct Cut {
    int Hidden = 0;
    std::string Where;    // "on the left", ...
    std::string Visible;  // the whole characters the user sees
};

// How a caption drawn on one line in `room` pixels is cut; nothing when it fits.
std::optional<Cut> CutOf(const ui::TFont& font, const std::string& caption, int room,
                         ui::TAlignment alignment) {
    int width = WidthOf(font, caption);
    if (width <= room) return std::nullopt;
    std::vector<std::size_t> starts = CharacterStarts(caption);
    auto prefixWidth = [&](std::size_t end) { return WidthOf(font, caption.substr(0, end)); };
    // The characters whose whole glyphs lie between `left` and `right`, measured from the
    // caption's own left end.
    auto between = [&](int left, int right) {
        std::size_t first =
            FirstWhere(starts, [&](std::size_t at) { return prefixWidth(at) >= left; });
        std::size_t beyond =
            FirstWhere(starts, [&](std::size_t at) { return prefixWidth(at) > right; });
        std::size_t last = beyond == 0 ? 0 : beyond - 1;
        return last > first ? caption.substr(starts[first], starts[last] - starts[first]) : "";
    };
    switch (alignment) {
        case ui::TAlignment::taRightJustify:
            return Cut{width - room, "on the left", between(width - room, width)};
        case ui::TAlignment::taLeftJustify:
            return Cut{width - room, "on the right", between(0, room)};
        case ui::TAlignment::taCenter: break;
    }
    int hiddenLeft = -((room - width) / 2);  // as a centred caption is placed
    return Cut{width - room, "on both sides", between(hiddenLeft, hiddenLeft + room)};
}

std::string Pixels(int count) {
    return std::to_string(count) + (count == 1 ? " pixel" : " pixels");
}

std::string WithoutBlanksAround(const std::string& text) {
    std::string kept = WithoutTrailingBlank(text);
    return kept.substr(std::min(kept.find_first_not_of(' '), kept.size()));
}

// `place` names the room the text has: "its element", say.
std::string Describe(const std::string& caption, const Cut& cut, int room,
                     const std::string& place = "its element") {
    std::string text = "\"" + WithoutTrailingBlank(caption) + "\"";
    if (room <= 0) return text + " is not shown at all: " + place + " has no width at this size";
    return text + " is " + Pixels(cut.Hidden) + " wider than " + place + " (" + Pixels(room) +
           ") and is cut " + cut.Where + ": the user sees \"" + WithoutBlanksAround(cut.Visible) +
           "\"";
}

int LineOf(const ScannedFile& file, const std::string& section, const std::string& key) {
    if (auto line = LineOfValue(file, section, key)) return *line;
    return LineOfSection(file, section).value_or(0);
}

// Whether `panel` shows the value of a key the console reads, and the file has a line for it.
bool ShowsFileValue(const ui::TPanel& panel, const NameList& reads, const ScannedFile& file,
                    const std::string& section) {
    const SectionNames* known = FindSection(reads, section);
    return panel.Showing() && known && HasKey(*known, panel.Name()) &&
           LineOfValue(file, section, panel.Name());
}

// The bars' and the menu's panels show the key of their own name in the section of their window.
void CheckBarPanels(const ui::TForm& form, const NameList& reads, const ScannedFile& layout,
                    const std::string& size, Findings& findings) {
    for (ui::TControl* control : form.Controls()) {
        auto* panel = dynamic_cast<ui::TPanel*>(control);
        if (!panel || !ShowsFileValue(*panel, reads, layout, form.Name())) continue;
        int room = panel->ClippedFormRect().Width;
        auto alignment = panel->BiDiMode() == ui::TBiDiMode::bdRightToLeft
                             ? ui::TAlignment::taRightJustify
                             : panel->Alignment();
        if (auto cut = CutOf(panel->Font(), panel->Caption(), room, alignment))
            findings.Add({layout.Display,
                          LineOf(layout, form.Name(), panel->Name()),
                          Severity::Warning,
                          Describe(panel->Caption(), *cut, room),
                          {size}});
    }
}

// The title grows to the left; what reaches past the last orange panel's left edge lies under
// the panels left of it.
void CheckTitle(const ScannedFile& layout, const std::string& size, Findings& findings) {
    const screens::TFormTop& top = *screens::FormTop;
    int room = top.Label1->Left() + top.Label1->Width() - top.Panel3->Left();
    const std::string& title = top.Label1->Caption();
    if (auto cut = CutOf(top.Label1->Font(), title, room, ui::TAlignment::taRightJustify))
        findings.Add({layout.Display,
                      LineOf(layout, "FormTop", "Panel4"),
                      Severity::Warning,
                      "the title " + Describe(title, *cut, room, "the room the top bar leaves it") +
                          "; its left part lies under the panels left of it",
                      {size}});
}

}  // namespace

void CheckTextWidths(const Folder& folder, const ConsoleReads& reads, const ScreenSetup& screen,
                     Findings& findings) {
    if (reads.Page.empty()) return;
    const std::string& pageSection = reads.Page.front().Section;
    std::string sizeText = screen.Text();
    HeadlessConsole console(screen, {2025, 1, 1});
    console.ShowFrame();
    if (folder.LayoutReadable) {
        CheckTitle(folder.Layout, sizeText, findings);
        for (const ui::TForm* form :
             {static_cast<ui::TForm*>(screens::FormTop), static_cast<ui::TForm*>(screens::FormLeft),
              static_cast<ui::TForm*>(screens::FormBottom)})
            CheckBarPanels(*form, reads.Layout, folder.Layout, sizeText, findings);
    }
    for (ui::TPanel* entry : console.MenuEntries()) {
        if (screens::EntryText(entry->Caption()).empty()) continue;  // a blank entry opens nothing
        console.Click(*entry);
        const std::string& path = screens::PageConfig->FileName();
        if (path.empty() || Inspect(path).State != FileState::Readable) continue;
        ScannedFile page = Scan(path, folder.Display + path.substr(path.rfind('/') + 1));
        for (ui::TControl* control : screens::FormSystem->Controls()) {
            auto* panel = dynamic_cast<ui::TPanel*>(control);
            if (!panel || !ShowsFileValue(*panel, reads.Page, page, pageSection)) continue;
            int room = panel->ClippedFormRect().Width;
            if (auto cut = CutOf(panel->Font(), panel->Caption(), room, panel->Alignment()))
                findings.Add({page.Display,
                              LineOf(page, pageSection, panel->Name()),
                              Severity::Warning,
                              Describe(panel->Caption(), *cut, room),
                              {sizeText}});
        }
    }
}

}  // namespace tools::check
