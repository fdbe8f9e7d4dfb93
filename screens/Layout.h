#pragma once
// A screen's stored layout is data: a window record and a table of element records in their
// stored order. One builder turns them into a window with its elements, scaled to the screen's
// resolution. A record names its handlers as members of its screen class, so a handler that
// does not exist, or belongs to another screen, does not compile.
#include <span>
#include <vector>

#include "assets/Pictures.h"
#include "screens/Palette.h"
#include "text/Text.h"
#include "toolkit/Anchors.h"
#include "toolkit/Form.h"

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

// A handler is a member of the screen class; the builder calls it on the screen being built.
template <class Form>
using Handler = void (Form::*)(ui::TObject* Sender);

template <class Form>
struct ElementRecord;

// An element's stored properties.
struct ElementProperties {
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

    constexpr ElementProperties Hidden() const {
        ElementProperties e = *this;
        e.Visible = false;
        return e;
    }
    // The element with a handler: the screen class is the handler's.
    template <class Form>
    constexpr ElementRecord<Form> WithOnClick(Handler<Form> handler) const {
        return {*this, {.OnClick = handler}};
    }
    template <class Form>
    constexpr ElementRecord<Form> WithOnResize(Handler<Form> handler) const {
        return {*this, {.OnResize = handler}};
    }
};

template <class Form>
struct ElementEvents {
    Handler<Form> OnClick = nullptr;
    Handler<Form> OnResize = nullptr;
    Handler<Form> OnTimer = nullptr;
    Handler<Form> OnMouseDown = nullptr;
    Handler<Form> OnMouseUp = nullptr;
};

// One row of a screen's element table: the element and the members of the screen that handle
// its events. An element without handlers stands in the table as it is.
template <class Form>
struct ElementRecord {
    constexpr ElementRecord(const ElementProperties& properties, ElementEvents<Form> events = {})
        : Properties(properties), Events(events) {}

    // The same element that also hears where a press begins and ends.
    constexpr ElementRecord WithOnMouseDown(Handler<Form> handler) const {
        ElementRecord record = *this;
        record.Events.OnMouseDown = handler;
        return record;
    }
    constexpr ElementRecord WithOnMouseUp(Handler<Form> handler) const {
        ElementRecord record = *this;
        record.Events.OnMouseUp = handler;
        return record;
    }

    ElementProperties Properties;
    ElementEvents<Form> Events;
};

constexpr ElementProperties Panel(const char* name, Rect bounds, TAnchors anchors, TColor fill,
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

constexpr ElementProperties Image(const char* name, const char* parent, Rect bounds,
                                  assets::Picture picture, ImageSettings settings) {
    return {.Kind = ElementKind::Image,
            .Name = name,
            .Parent = parent,
            .Bounds = bounds,
            .Picture = picture,
            .Image = settings};
}

template <class Form>
constexpr ElementRecord<Form> Timer(const char* name, bool enabled, int interval,
                                    Handler<Form> onTimer) {
    return {{.Kind = ElementKind::Timer, .Name = name, .Enabled = enabled, .Interval = interval},
            {.OnTimer = onTimer}};
}

struct WindowProperties {
    const char* Name = "";
    const char* Caption = "";
    int ClientWidth = 0;
    int ClientHeight = 0;
    ui::TFormStyle FormStyle = ui::TFormStyle::fsNormal;
    ui::TWindowState WindowState = ui::TWindowState::wsNormal;
    bool AlphaBlend = false;
    int AlphaBlendValue = 255;
    bool TransparentColor = false;
};

template <class Form>
struct WindowEvents {
    Handler<Form> OnCreate = nullptr;
    Handler<Form> OnShow = nullptr;
    Handler<Form> OnResize = nullptr;
    Handler<Form> OnClick = nullptr;
};

// A screen's window: its stored properties and the members of the screen that handle its events.
template <class Form>
struct WindowRecord {
    WindowProperties Properties;
    WindowEvents<Form> Events;
};

// An element with its handlers bound to the window being built.
struct BoundElement {
    ElementProperties Properties;
    ui::TNotifyEvent OnClick;
    ui::TNotifyEvent OnResize;
    ui::TNotifyEvent OnTimer;
    ui::TNotifyEvent OnMouseDown;
    ui::TNotifyEvent OnMouseUp;
};

// Gives the window its stored properties and size, then creates its elements in order.
void BuildLayout(ui::TForm& form, const WindowProperties& window,
                 std::span<const BoundElement> elements);

template <class Form>
ui::TNotifyEvent Bind(Form& form, Handler<Form> handler) {
    if (!handler) return nullptr;
    return [&form, handler](ui::TObject* Sender) { (form.*handler)(Sender); };
}

template <class Form>
void BuildLayout(Form& form, const WindowRecord<Form>& window,
                 std::span<const ElementRecord<Form>> elements) {
    std::vector<BoundElement> bound;
    for (const ElementRecord<Form>& element : elements)
        bound.push_back({.Properties = element.Properties,
                         .OnClick = Bind(form, element.Events.OnClick),
                         .OnResize = Bind(form, element.Events.OnResize),
                         .OnTimer = Bind(form, element.Events.OnTimer),
                         .OnMouseDown = Bind(form, element.Events.OnMouseDown),
                         .OnMouseUp = Bind(form, element.Events.OnMouseUp)});
    BuildLayout(form, window.Properties, bound);
    form.OnCreate = Bind(form, window.Events.OnCreate);
    form.OnShow = Bind(form, window.Events.OnShow);
    form.OnResize = Bind(form, window.Events.OnResize);
    form.OnClick = Bind(form, window.Events.OnClick);
}

}  // namespace screens
