#include "screens/Layout.h"

#include <cstdlib>

#include "base/Loaded.h"
#include "pictures/Picture.h"
#include "toolkit/Application.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace screens {

namespace {

using namespace ui;

// The stored layouts are for 96 pixels per inch and a window font whose "0" is 13 pixels high.
// On another screen every length is multiplied by measured / 13, halves away from zero.
struct Scale {
    int Measured = 13;
    int Design = 13;

    int operator()(int value) const {
        long long product = static_cast<long long>(value) * Measured;
        long long quotient = product / Design;
        if (2 * std::llabs(product % Design) >= Design) quotient += product < 0 ? -1 : 1;
        return static_cast<int>(quotient);
    }
    Rect operator()(const Rect& r) const {
        int left = (*this)(r.Left);
        int top = (*this)(r.Top);
        return {left, top, (*this)(r.Right()) - left, (*this)(r.Bottom()) - top};
    }
    TFont operator()(const FontRecord& font) const {
        return {"Tahoma", (*this)(font.Height), font.Color};
    }
};

TFont WindowFontFor(int pixelsPerInch) {
    TFont font{"Tahoma", kWindowFont.Height, kWindowFont.Color};
    if (pixelsPerInch != 96) font.Height = Scale{pixelsPerInch, 96}(font.Height);
    return font;
}

class Builder {
public:
    Builder(TForm& form, const Scale& scale) : form_(form), scale_(scale) {}

    void Create(const BoundElement& e) {
        switch (e.Properties.Kind) {
            case ElementKind::Panel: CreatePanel(e); break;
            case ElementKind::Label: CreateLabel(e); break;
            case ElementKind::Image: CreateImage(e); break;
            case ElementKind::Timer: CreateTimer(e); break;
        }
    }

private:
    TWinControl* ParentOf(const ElementProperties& e) {
        return e.Parent ? static_cast<TWinControl*>(form_.Find<TPanel>(e.Parent)) : &form_;
    }

    void Place(TControl& control, const BoundElement& element) {
        const ElementProperties& e = element.Properties;
        control.SetBounds(scale_(e.Bounds));
        control.SetAnchors(e.Anchors);
        control.SetVisible(e.Visible);
        control.OnClick = element.OnClick;
        control.OnMouseDown = element.OnMouseDown;
        control.OnMouseUp = element.OnMouseUp;
    }

    void CreatePanel(const BoundElement& element) {
        const ElementProperties& e = element.Properties;
        auto* panel = form_.Own(std::make_unique<TPanel>(ParentOf(e), e.Name), e.Name);
        Place(*panel, element);
        panel->SetColor(e.Color);
        panel->SetFont(scale_(e.Font));
        panel->SetCaption(e.Caption);
        panel->SetAlignment(e.Alignment.Horizontal);
        panel->SetVerticalAlignment(e.Alignment.Vertical);
        panel->SetBiDiMode(e.BiDiMode);
        panel->OnResize = element.OnResize;
    }

    void CreateLabel(const BoundElement& element) {
        const ElementProperties& e = element.Properties;
        TWinControl* parent = ParentOf(e);
        auto* label = form_.Own(std::make_unique<TLabel>(parent, e.Name), e.Name);
        Place(*label, element);
        // A label takes its parent's colour.
        label->SetColor(parent == &form_ ? form_.Color() : static_cast<TPanel*>(parent)->Color());
        label->SetAlignment(e.Alignment.Horizontal);
        label->SetBiDiMode(e.BiDiMode);
        label->SetFont(scale_(e.Font));
        label->SetCaption(e.Caption);
        label->AdjustSize();
    }

    void CreateImage(const BoundElement& element) {
        const ElementProperties& e = element.Properties;
        auto* image = form_.Own(std::make_unique<TImage>(ParentOf(e), e.Name), e.Name);
        Place(*image, element);
        const ImageSettings& s = e.Image;
        image->SetAutoSize(s.AutoSize);
        image->SetTransparent(s.Transparent);
        image->SetStretch(s.Stretch);
        image->SetProportional(s.Proportional);
        image->SetCenter(s.Center);
        // A damaged picture is told of once and left out; the element shows what lies beneath.
        image->SetPicture(
            ValueOrReport(LoadGraphic(assets::Bytes(e.Picture)), assets::FileName(e.Picture), {}));
    }

    void CreateTimer(const BoundElement& element) {
        const ElementProperties& e = element.Properties;
        auto* timer = form_.Own(std::make_unique<TTimer>(e.Name), e.Name);
        timer->SetInterval(e.Interval);
        timer->SetEnabled(e.Enabled);
        timer->OnTimer = element.OnTimer;
    }

    TForm& form_;
    const Scale& scale_;
};

}  // namespace

void BuildLayout(TForm& form, const WindowProperties& window,
                 std::span<const BoundElement> elements) {
    TFont windowFont = WindowFontFor(Application->GetPlatform().PixelsPerInch());
    Scale scale{MeasureCaption(windowFont, "0").Height, 13};

    form.SetCaption(window.Caption);
    form.SetBorderStyle(TBorderStyle::bsNone);
    form.SetColor(Black);
    form.SetFont(windowFont);
    form.SetFormStyle(window.FormStyle);
    form.SetWindowState(window.WindowState);
    form.SetAlphaBlend(window.AlphaBlend);
    form.SetAlphaBlendValue(window.AlphaBlendValue);
    form.SetTransparentColor(window.TransparentColor);
    form.SetBounds({0, 0, scale(window.ClientWidth), scale(window.ClientHeight)});

    Builder builder(form, scale);
    for (const BoundElement& element : elements) builder.Create(element);
}

}  // namespace screens
