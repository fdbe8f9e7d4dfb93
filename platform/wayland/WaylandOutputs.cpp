/*
 * Gathers what the compositor says of its outputs, one record each, and turns it into rectangles
 * in the console's pixels. An output and the manager of the logical geometry may be announced in
 * either order: both ways lead to Describe(), which acts once the two are there. The listeners
 * fill a record field by field, and a done event marks it described and sets changed_. Monitors()
 * and OutputAt() work out bounds by the same calculation, so a rectangle from the first finds its
 * output in the second as long as nothing changed in between.
 */
#include "platform/wayland/WaylandOutputs.h"

#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

// Written by wayland-scanner into the build folder, as the protocol's library would ship it.
#include <xdg-output-unstable-v1-client-protocol.h>

namespace ui {

// The listeners hold this record's address, which is why outputs_ stores pointers: the vector may
// grow, but the record stays where it is.
struct WaylandOutputs::Output {
    WaylandOutputs* Owner = nullptr;
    std::uint32_t Name = 0;
    std::uint32_t Version = 0;
    wl_output* Handle = nullptr;
    zxdg_output_v1* Logical = nullptr;
    Point Position;  // from the output's geometry
    int Width = 0;   // the current mode
    int Height = 0;
    int Scale = 1;
    bool Turned = false;  // by a quarter or three quarters
    std::optional<Point> LogicalPosition;
    std::optional<Rect> LogicalSize;  // only its width and height
    bool Described = false;

    // Where the output lies in the compositor's logical pixels.
    Rect LogicalBounds() const {
        if (LogicalPosition && LogicalSize)
            return {LogicalPosition->X, LogicalPosition->Y, LogicalSize->Width,
                    LogicalSize->Height};
        // Without xdg-output the mode stands in: 3840 x 2160 at scale 2, turned by a quarter,
        // gives 1080 x 1920.
        const int width = (Turned ? Height : Width) / Scale;
        const int height = (Turned ? Width : Height) / Scale;
        return {Position.X, Position.Y, width, height};
    }
    // How many of the console's pixels make one logical pixel.
    double PixelsPerLogical(bool fractional) const {
        const int modeWidth = Turned ? Height : Width;
        // A mode 2880 wide shown as 1920 logical pixels gives 1.5. The checks keep out a division
        // by zero and a scale of 0 before the sizes have arrived.
        if (fractional && LogicalSize && LogicalSize->Width > 0 && modeWidth > 0)
            return static_cast<double>(modeWidth) / LogicalSize->Width;
        return Scale;
    }
    // The logical bounds in the console's pixels: the output's own ones where fractions count.
    Rect Bounds(bool fractional) const {
        const Rect logical = LogicalBounds();
        const double scale = PixelsPerLogical(fractional);
        // At scale 1.5, a logical output of 1920 x 1080 at 1920,0 becomes 2880 x 1620 at 2880,0.
        // The position is multiplied by this output's scale too.
        const auto pixels = [scale](int logical) {
            return static_cast<int>(std::lround(logical * scale));
        };
        return {pixels(logical.Left), pixels(logical.Top), pixels(logical.Width),
                pixels(logical.Height)};
    }

    ~Output() {
        if (Logical) zxdg_output_v1_destroy(Logical);
        // The release request exists from version 3 on and tells the compositor; an older output
        // can only be dropped on the client's side.
        if (Handle && Version >= 3) wl_output_release(Handle);
        if (Handle && Version < 3) wl_output_destroy(Handle);
    }
};

namespace {

using Output = WaylandOutputs::Output;

void OnGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                const char*, const char*, int32_t transform) {
    auto* output = static_cast<Output*>(data);
    output->Position = {x, y};
    output->Turned = transform % 2 == 1;  // 90 and 270 degrees, also flipped
}
void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    // A compositor may list modes that are not in use; they must not overwrite the size.
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto* output = static_cast<Output*>(data);
    output->Width = width;
    output->Height = height;
}
void OnDone(void* data, wl_output*) {
    auto* output = static_cast<Output*>(data);
    // Until the first done event the fields may be half filled, so Monitors() and OutputAt() pass
    // the record over.
    output->Described = true;
    output->Owner->MarkChanged();
}
void OnScale(void* data, wl_output*, int32_t factor) {
    // LogicalBounds() divides by the scale, so it must not fall below 1.
    static_cast<Output*>(data)->Scale = std::max(factor, 1);
}
void OnName(void*, wl_output*, const char*) {}
void OnDescription(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener{OnGeometry, OnMode, OnDone,
                                         OnScale,    OnName, OnDescription};

void OnLogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y) {
    static_cast<Output*>(data)->LogicalPosition = Point{x, y};
}
void OnLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height) {
    static_cast<Output*>(data)->LogicalSize = Rect{0, 0, width, height};
}
void OnLogicalDone(void* data, zxdg_output_v1*) { OnDone(data, nullptr); }
void OnLogicalName(void*, zxdg_output_v1*, const char*) {}
void OnLogicalDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kLogicalListener{OnLogicalPosition, OnLogicalSize, OnLogicalDone,
                                               OnLogicalName, OnLogicalDescription};

}  // namespace

WaylandOutputs::WaylandOutputs() = default;

WaylandOutputs::~WaylandOutputs() {
    // Done by hand so that the xdg-output objects go before their manager; as a member, the vector
    // would be emptied only after this body.
    outputs_.clear();
    if (manager_) zxdg_output_manager_v1_destroy(manager_);
}

void WaylandOutputs::BindOutput(wl_registry* registry, std::uint32_t name, std::uint32_t version) {
    auto output = std::make_unique<Output>();
    output->Owner = this;
    output->Name = name;
    // The events wanted come from version 2 on; from version 3 on an output can be released.
    output->Version = std::min<std::uint32_t>(version, 3);
    output->Handle = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, output->Version));
    // The address stays good when the pointer moves into outputs_ below.
    wl_output_add_listener(output->Handle, &kOutputListener, output.get());
    Describe(*output);
    outputs_.push_back(std::move(output));
}

void WaylandOutputs::BindManager(wl_registry* registry, std::uint32_t name) {
    manager_ = static_cast<zxdg_output_manager_v1*>(
        wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 1));
    // Catches up on the outputs announced before the manager.
    for (auto& output : outputs_) Describe(*output);
}

// The logical geometry, where the compositor offers it.
void WaylandOutputs::Describe(Output& output) {
    // Does nothing for an output that already has its logical object, so calling it again is
    // harmless.
    if (!manager_ || output.Logical) return;
    output.Logical = zxdg_output_manager_v1_get_xdg_output(manager_, output.Handle);
    zxdg_output_v1_add_listener(output.Logical, &kLogicalListener, &output);
}

void WaylandOutputs::Forget(std::uint32_t name) {
    const auto gone = std::ranges::find(outputs_, name, [](const auto& o) { return o->Name; });
    // The name may be that of some other global; then changed_ stays as it was.
    if (gone == outputs_.end()) return;
    outputs_.erase(gone);
    changed_ = true;
}

std::vector<Rect> WaylandOutputs::Monitors() const {
    std::vector<Rect> monitors;
    for (const auto& output : outputs_)
        if (output->Described) monitors.push_back(output->Bounds(fractional_));
    return monitors;
}

WaylandOutputs::Place WaylandOutputs::OutputAt(const Rect& bounds) const {
    // Only an exact match counts, and of outputs with equal bounds the one announced first is
    // taken.
    for (const auto& output : outputs_)
        if (output->Described && output->Bounds(fractional_) == bounds)
            return {output->Handle, output->PixelsPerLogical(fractional_)};
    return {};
}

bool WaylandOutputs::TakeChanged() { return std::exchange(changed_, false); }

}  // namespace ui
