#pragma once
// A screen's stored layout is data: a window record and a table of element records in their
// stored order. One builder turns them into a window with its elements, scaled to the screen's
// resolution. A record names the member of its screen class that the element fills, its parent
// panel and its handlers as members too, so an element or a handler that does not exist, is of
// another kind or belongs to another screen does not compile.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "assets/Pictures.h"
#include "screens/Palette.h"
#include "text/Text.h"
#include "toolkit/Anchors.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace screens {

using ui::akBottom;
using ui::akLeft;
using ui::akRight;
using ui::akTop;
using ui::Rect;
using ui::TAnchors;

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

// The member of the screen class that an element fills. Its type is the element's kind, so the
// builder makes a panel for a panel's member, a label for a label's, and so on.
template <class Form>
using ElementMember = std::variant<ui::TPanel * Form::*, ui::TLabel * Form::*, ui::TImage * Form::*,
                                   ui::TTimer * Form::*>;

// An element's parent panel, as the member that holds it; kWindow for the window itself.
template <class Form>
using ParentMember = std::type_identity_t<ui::TPanel * Form::*>;
constexpr std::nullptr_t kWindow = nullptr;

// A handler is a member of the screen class; the builder calls it on the screen being built.
template <class Form>
using Handler = std::type_identity_t<void (Form::*)(ui::TObject* Sender)>;

// An element's stored properties. The name is the one it was designed with, which the
// configuration's keys and the design captions repeat.
struct ElementProperties {
    const char* Name = "";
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
};

template <class Form>
struct ElementEvents {
    Handler<Form> OnClick = nullptr;
    Handler<Form> OnResize = nullptr;
    Handler<Form> OnTimer = nullptr;
    Handler<Form> OnMouseDown = nullptr;
    Handler<Form> OnMouseUp = nullptr;
};

// One row of a screen's element table: the member it fills, its parent, its stored properties
// and the members of the screen that handle its events.
template <class Form>
struct ElementRecord {
    ElementMember<Form> Member;
    ui::TPanel* Form::*Parent = kWindow;
    ElementProperties Properties;
    ElementEvents<Form> Events;

    constexpr ElementRecord Hidden() const {
        ElementRecord e = *this;
        e.Properties.Visible = false;
        return e;
    }
    constexpr ElementRecord WithOnClick(Handler<Form> handler) const {
        ElementRecord e = *this;
        e.Events.OnClick = handler;
        return e;
    }
    constexpr ElementRecord WithOnResize(Handler<Form> handler) const {
        ElementRecord e = *this;
        e.Events.OnResize = handler;
        return e;
    }
    // The same element that also hears where a press begins and ends.
    constexpr ElementRecord WithOnMouseDown(Handler<Form> handler) const {
        ElementRecord e = *this;
        e.Events.OnMouseDown = handler;
        return e;
    }
    constexpr ElementRecord WithOnMouseUp(Handler<Form> handler) const {
        ElementRecord e = *this;
        e.Events.OnMouseUp = handler;
        return e;
    }
};

// Any element: the member it fills and its stored properties.
template <class Form, class Kind>
constexpr ElementRecord<Form> Element(Kind* Form::*member, const ElementProperties& properties) {
    return {.Member = member, .Properties = properties};
}

template <class Form>
constexpr ElementRecord<Form> Panel(ui::TPanel* Form::*member, const char* name, Rect bounds,
                                    TAnchors anchors, TColor fill, const char* caption,
                                    FontRecord font, TextAlignment alignment) {
    return Element(member, {.Name = name,
                            .Bounds = bounds,
                            .Anchors = anchors,
                            .Color = fill,
                            .Caption = caption,
                            .Font = font,
                            .Alignment = alignment});
}

template <class Form>
constexpr ElementRecord<Form> Image(ui::TImage* Form::*member, const char* name,
                                    ParentMember<Form> parent, Rect bounds, assets::Picture picture,
                                    ImageSettings settings) {
    ElementRecord<Form> image =
        Element(member, {.Name = name, .Bounds = bounds, .Picture = picture, .Image = settings});
    image.Parent = parent;
    return image;
}

template <class Form>
constexpr ElementRecord<Form> Timer(ui::TTimer* Form::*member, const char* name, bool enabled,
                                    int interval, Handler<Form> onTimer) {
    ElementRecord<Form> timer =
        Element(member, {.Name = name, .Enabled = enabled, .Interval = interval});
    timer.Events.OnTimer = onTimer;
    return timer;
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
    // Whether the stored sizes grow with the text at the screen's resolution, as a window of
    // captions needs. A window of pictures alone keeps them, and sets up no text: the first
    // frame, which shows only the picture, waits for no font.
    bool Scaled = true;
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

// The handlers of one element, bound to the screen being built.
struct BoundEvents {
    ui::TNotifyEvent OnClick;
    ui::TNotifyEvent OnResize;
    ui::TNotifyEvent OnTimer;
    ui::TNotifyEvent OnMouseDown;
    ui::TNotifyEvent OnMouseUp;
};

// The stored layouts are for 96 pixels per inch and a window font whose "0" is 13 pixels high.
// On another screen every length is multiplied by measured / 13, halves away from zero.
struct Scale {
    int Measured = 13;
    int Design = 13;

    int operator()(int value) const;
    Rect operator()(const Rect& r) const;
    ui::TFont operator()(const FontRecord& font) const;
};

// Makes a window's elements one at a time, scaled to the screen's resolution, each into the
// member that its row names; the member's kind says what is made.
class ElementBuilder {
public:
    // Gives the window its stored properties and its size on this screen.
    ElementBuilder(ui::TForm& form, const WindowProperties& window);

    void Fill(ui::TPanel*& member, ui::TWinControl& parent, const ElementProperties& e,
              const BoundEvents& events);
    void Fill(ui::TLabel*& member, ui::TWinControl& parent, const ElementProperties& e,
              const BoundEvents& events);
    void Fill(ui::TImage*& member, ui::TWinControl& parent, const ElementProperties& e,
              const BoundEvents& events);
    // A timer has no parent and no place on the screen.
    void Fill(ui::TTimer*& member, ui::TWinControl& parent, const ElementProperties& e,
              const BoundEvents& events);

private:
    void Place(ui::TControl& control, const ElementProperties& e, const BoundEvents& events);

    ui::TForm& form_;
    Scale scale_;
};

template <class Form>
ui::TNotifyEvent Bind(Form& form, Handler<Form> handler) {
    if (!handler) return nullptr;
    return [&form, handler](ui::TObject* Sender) { (form.*handler)(Sender); };
}

// The parent of a row: a panel of an earlier row, or the window. A parent made later than its
// element, or a member filled twice, is a mistake in the table that the first start shows.
template <class Form>
ui::TWinControl& ParentOf(Form& form, const ElementRecord<Form>& element) {
    if (!element.Parent) return form;
    ui::TPanel* parent = form.*element.Parent;
    if (!parent)
        throw std::logic_error(std::string("element ") + element.Properties.Name +
                               ": its parent comes later in the table");
    return *parent;
}

template <class Form>
void BuildLayout(Form& form, const WindowRecord<Form>& window,
                 std::span<const ElementRecord<Form>> elements) {
    ElementBuilder builder(form, window.Properties);
    for (const ElementRecord<Form>& element : elements) {
        ui::TWinControl& parent = ParentOf(form, element);
        const BoundEvents events{.OnClick = Bind(form, element.Events.OnClick),
                                 .OnResize = Bind(form, element.Events.OnResize),
                                 .OnTimer = Bind(form, element.Events.OnTimer),
                                 .OnMouseDown = Bind(form, element.Events.OnMouseDown),
                                 .OnMouseUp = Bind(form, element.Events.OnMouseUp)};
        std::visit(
            [&](auto member) {
                if (form.*member)
                    throw std::logic_error(std::string("element ") + element.Properties.Name +
                                           ": its member is filled by an earlier row");
                builder.Fill(form.*member, parent, element.Properties, events);
            },
            element.Member);
    }
    form.OnCreate = Bind(form, window.Events.OnCreate);
    form.OnShow = Bind(form, window.Events.OnShow);
    form.OnResize = Bind(form, window.Events.OnResize);
    form.OnClick = Bind(form, window.Events.OnClick);
}

}  // namespace screens
