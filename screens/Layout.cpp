/*
 * Turns a window record and its element records into live controls, with bounds and element fonts
 * passing through one Scale. The ElementBuilder constructor settles that Scale and sets up the
 * window, so it comes before any Fill; BuildLayout then goes through the rows, and the type of
 * each row's member picks the Fill overload. Panels, labels and images share Place, and each
 * overload adds what its own kind needs. Timers skip Place.
 */
#include "screens/Layout.h"

#include <cstdlib>
#include <memory>

#include "base/Loaded.h"
#include "pictures/Picture.h"
#include "toolkit/Application.h"

namespace screens {

using namespace ui;

// Rounds to the nearest whole number, halves away from zero. The division truncates, so a
// remainder of at least half of Design moves the quotient one further from zero. With 16 / 13, 7
// gives 112 / 13 = 8 remainder 8, and so 9; -7 gives -9. The product is a long long so that it
// cannot overflow an int.
int Scale::operator()(int value) const {
    long long product = static_cast<long long>(value) * Measured;
    long long quotient = product / Design;
    if (2 * std::llabs(product % Design) >= Design) quotient += product < 0 ? -1 : 1;
    return static_cast<int>(quotient);
}

// Scales the edges and takes the size from their difference, so that elements sharing an edge
// still meet after rounding. With 16 / 13, a left of 7 and a width of 7 give edges 9 and 17 and a
// width of 8, though 7 scaled alone is 9.
Rect Scale::operator()(const Rect& r) const {
    int left = (*this)(r.Left);
    int top = (*this)(r.Top);
    return {left, top, (*this)(r.Right()) - left, (*this)(r.Bottom()) - top};
}

TFont Scale::operator()(const FontRecord& font) const {
    return {"Tahoma", (*this)(font.Height), font.Color};
}

namespace {

// The window font follows the pixels per inch, not the builder's Scale, which is itself measured
// from this font. A height of 10 at 144 becomes 15.
TFont WindowFontFor(int pixelsPerInch) {
    TFont font{"Tahoma", kWindowFont.Height, kWindowFont.Color};
    if (pixelsPerInch != 96) font.Height = Scale{pixelsPerInch, 96}(font.Height);
    return font;
}

// The size of the largest monitor; the full size of any picture when there is none.
Size LargestMonitor(Platform& platform) {
    // Size is compared by area, and of equal monitors the first one listed wins.
    Size largest;
    for (const Rect& monitor : platform.Monitors())
        if (monitor.Width * monitor.Height > largest.Width * largest.Height)
            largest = {monitor.Width, monitor.Height};
    return largest == Size{} ? kFullSize : largest;
}

}  // namespace

// Without Scaled, scale_ keeps its default 13 / 13 and returns lengths unchanged. It has to be set
// before SetBounds below, which already uses it.
ElementBuilder::ElementBuilder(TForm& form, const WindowProperties& window) : form_(form) {
    TFont windowFont = WindowFontFor(form.Owner().GetPlatform().PixelsPerInch());
    // Only a screen laid out in the window font's measure asks the text stack for it.
    if (window.Scaled) scale_ = {MeasureCaption(windowFont, "0").Height, 13};

    form.SetCaption(window.Caption);
    form.SetBorderStyle(TBorderStyle::bsNone);
    form.SetColor(Black);
    form.SetFont(windowFont);
    form.SetFormStyle(window.FormStyle);
    form.SetWindowState(window.WindowState);
    form.SetAlphaBlend(window.AlphaBlend);
    form.SetAlphaBlendValue(window.AlphaBlendValue);
    form.SetTransparentColor(window.TransparentColor);
    form.SetBounds({0, 0, scale_(window.ClientWidth), scale_(window.ClientHeight)});
}

// OnResize and OnTimer are left out here, since they belong to single kinds: the panel's and the
// timer's Fill set them.
void ElementBuilder::Place(TControl& control, const ElementProperties& e,
                           const BoundEvents& events) {
    control.SetBounds(scale_(e.Bounds));
    control.SetAnchors(e.Anchors);
    control.SetVisible(e.Visible);
    control.OnClick = events.OnClick;
    control.OnMouseDown = events.OnMouseDown;
    control.OnMouseUp = events.OnMouseUp;
}

void ElementBuilder::Fill(TPanel*& member, TWinControl& parent, const ElementProperties& e,
                          const BoundEvents& events) {
    // The form takes ownership; the screen's member is only a pointer to the panel, through which
    // later rows find their parent.
    member = form_.Own(std::make_unique<TPanel>(&parent, e.Name), e.Name);
    Place(*member, e, events);
    member->SetColor(e.Color);
    member->SetFont(scale_(e.Font));
    member->SetCaption(e.Caption);
    member->SetAlignment(e.Alignment.Horizontal);
    member->SetVerticalAlignment(e.Alignment.Vertical);
    member->SetBiDiMode(e.BiDiMode);
    member->OnResize = events.OnResize;
}

// The parent must be the form itself or a TPanel, as the cast below relies on it; ParentOf returns
// nothing else.
void ElementBuilder::Fill(TLabel*& member, TWinControl& parent, const ElementProperties& e,
                          const BoundEvents& events) {
    member = form_.Own(std::make_unique<TLabel>(&parent, e.Name), e.Name);
    Place(*member, e, events);
    // A label takes its parent's colour.
    member->SetColor(&parent == &form_ ? form_.Color() : static_cast<TPanel&>(parent).Color());
    member->SetAlignment(e.Alignment.Horizontal);
    member->SetBiDiMode(e.BiDiMode);
    member->SetFont(scale_(e.Font));
    member->SetCaption(e.Caption);
    // Comes last because the size of the text depends on the font and caption set above.
    member->AdjustSize();
}

void ElementBuilder::Fill(TImage*& member, TWinControl& parent, const ElementProperties& e,
                          const BoundEvents& events) {
    member = form_.Own(std::make_unique<TImage>(&parent, e.Name), e.Name);
    Place(*member, e, events);
    const ImageSettings& s = e.Image;
    member->SetAutoSize(s.AutoSize);
    member->SetTransparent(s.Transparent);
    member->SetStretch(s.Stretch);
    member->SetProportional(s.Proportional);
    member->SetCenter(s.Center);
    // A stretched picture is decoded for the largest monitor, as the windows that stretch one
    // cover a monitor; on a larger one the element decodes it again.
    const Size drawn = s.Stretch ? LargestMonitor(form_.Owner().GetPlatform()) : kFullSize;
    // A damaged picture is told of once and left out; the element shows what lies beneath.
    member->SetPicture(ValueOrReport(LoadGraphic(assets::Bytes(e.Picture), drawn),
                                     assets::FileName(e.Picture), {}));
}

// The unnamed parent is there only so that BuildLayout can call every overload alike; the timer is
// constructed with the form's owner instead.
void ElementBuilder::Fill(TTimer*& member, TWinControl&, const ElementProperties& e,
                          const BoundEvents& events) {
    member = form_.Own(std::make_unique<TTimer>(form_.Owner(), e.Name), e.Name);
    member->SetInterval(e.Interval);
    member->SetEnabled(e.Enabled);
    member->OnTimer = events.OnTimer;
}

}  // namespace screens
