#pragma once
// A screen's stored layout is data: a window record and a table of element records in their
// stored order. One builder turns them into a window with its elements, scaled to the screen's
// resolution, with the named handlers bound to their events.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "assets/Pictures.h"
#include "screens/Palette.h"
#include "ui/Anchors.h"
#include "ui/Form.h"
#include "ui/text/Text.h"

namespace screens {

using ui::akBottom;
using ui::akLeft;
using ui::akRight;
using ui::akTop;
using ui::Rect;
using ui::TAnchors;

enum class ElementKind { Panel, Label, Image, Timer };

struct TextAlignment {
    ui::TAlignment Horizontal = ui::TAlignment::taCenter;
    ui::TVerticalAlignment Vertical = ui::TVerticalAlignment::taVerticalCenter;
};
constexpr TextAlignment kRightTop{ui::TAlignment::taRightJustify,
                                  ui::TVerticalAlignment::taAlignTop};
constexpr TextAlignment kRightCentre{ui::TAlignment::taRightJustify,
                                     ui::TVerticalAlignment::taVerticalCenter};
constexpr TextAlignment kCentre{};

struct ImageSettings {
    bool AutoSize = false;
    bool Transparent = false;
    bool Stretch = false;
    bool Proportional = false;
    bool Center = false;
};
// The mask pictures take their picture's size and leave out white; the background fits itself
// into its element.
constexpr ImageSettings kMask{.AutoSize = true, .Transparent = true};
constexpr ImageSettings kFitted{.Stretch = true, .Proportional = true, .Center = true};

constexpr const char* kWindow = nullptr;

struct ElementRecord {
    ElementKind Kind = ElementKind::Panel;
    const char* Name = "";
    const char* Parent = kWindow;
    Rect Bounds;
    TAnchors Anchors = ui::akLeftTop;
    TColor Color = Black;
    const char* Caption = "";  // panels and labels
    FontRecord Font;
    TextAlignment Alignment;
    ui::TBiDiMode BiDiMode = ui::TBiDiMode::bdLeftToRight;
    bool Visible = true;
    assets::Picture Picture = assets::Picture::SpaceScene;  // pictures
    ImageSettings Image;
    bool Enabled = true;  // timers
    int Interval = 1000;
    // Names of the handlers bound to the element's events.
    const char* OnClick = nullptr;
    const char* OnResize = nullptr;
    const char* OnTimer = nullptr;

    constexpr ElementRecord WithOnClick(const char* handler) const {
        ElementRecord e = *this;
        e.OnClick = handler;
        return e;
    }
    constexpr ElementRecord WithOnResize(const char* handler) const {
        ElementRecord e = *this;
        e.OnResize = handler;
        return e;
    }
    constexpr ElementRecord Hidden() const {
        ElementRecord e = *this;
        e.Visible = false;
        return e;
    }
};

constexpr ElementRecord Panel(const char* name, Rect bounds, TAnchors anchors, TColor fill,
                              const char* caption, FontRecord font, TextAlignment alignment) {
    return {.Kind = ElementKind::Panel,
            .Name = name,
            .Bounds = bounds,
            .Anchors = anchors,
            .Color = fill,
            .Caption = caption,
            .Font = font,
            .Alignment = alignment};
}

constexpr ElementRecord Image(const char* name, const char* parent, Rect bounds,
                              assets::Picture picture, ImageSettings settings) {
    return {.Kind = ElementKind::Image,
            .Name = name,
            .Parent = parent,
            .Bounds = bounds,
            .Picture = picture,
            .Image = settings};
}

constexpr ElementRecord Timer(const char* name, bool enabled, int interval, const char* onTimer) {
    return {.Kind = ElementKind::Timer,
            .Name = name,
            .Enabled = enabled,
            .Interval = interval,
            .OnTimer = onTimer};
}

struct WindowRecord {
    const char* Name = "";
    const char* Caption = "";
    int ClientWidth = 0;
    int ClientHeight = 0;
    ui::TFormStyle FormStyle = ui::TFormStyle::fsNormal;
    ui::TWindowState WindowState = ui::TWindowState::wsNormal;
    bool AlphaBlend = false;
    int AlphaBlendValue = 255;
    bool TransparentColor = false;
    const char* OnCreate = nullptr;
    const char* OnShow = nullptr;
    const char* OnResize = nullptr;
    const char* OnClick = nullptr;
};

// Finds the handler of a name for the window being built.
using HandlerLookup = std::function<ui::TNotifyEvent(const char* name)>;

void BuildLayout(ui::TForm& form, const WindowRecord& window,
                 std::span<const ElementRecord> elements, const HandlerLookup& handlers);

// A screen class's handlers by name.
template <class Form>
struct HandlerRecord {
    const char* Name;
    void (Form::*Method)(ui::TObject* Sender);
};

template <class Form>
void BuildLayout(Form& form, const WindowRecord& window, std::span<const ElementRecord> elements,
                 std::span<const HandlerRecord<Form>> handlers) {
    BuildLayout(form, window, elements, [&form, handlers](const char* name) -> ui::TNotifyEvent {
        for (const auto& handler : handlers)
            if (std::string_view(handler.Name) == name)
                return [&form, method = handler.Method](ui::TObject* Sender) {
                    (form.*method)(Sender);
                };
        return nullptr;
    });
}

}  // namespace screens
