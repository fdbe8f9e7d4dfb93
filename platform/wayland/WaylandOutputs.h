#pragma once
// The compositor's outputs as monitors: where each lies on the desktop and how large, in the
// order the compositor announced them; and the news that one changed, came or went. The
// compositor places outputs in logical pixels (xdg-output, else the output's mode divided by its
// scale); a monitor is that times the output's scale, the pixels the console draws for it, so
// that an output of scale 2 gets a window of twice the logical size, drawn at twice the
// resolution. Where the window's size in logical pixels can be set apart from its buffer's
// (wp_viewporter), a fractional scale is the output's mode over its logical size, and the
// console draws in the output's own pixels; elsewhere it is the next whole one that the
// compositor tells, and the compositor shrinks what the console draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Geometry.h"

struct wl_output;
struct wl_registry;
struct zxdg_output_manager_v1;

namespace ui {

class WaylandOutputs {
public:
    WaylandOutputs();
    ~WaylandOutputs();
    WaylandOutputs(const WaylandOutputs&) = delete;
    WaylandOutputs& operator=(const WaylandOutputs&) = delete;

    // What the registry announces: an output, or the manager of their logical geometry.
    void BindOutput(wl_registry* registry, std::uint32_t name, std::uint32_t version);
    void BindManager(wl_registry* registry, std::uint32_t name);
    // The compositor can show a buffer at another size: scales may be fractions.
    void AllowFractionalScales() { fractional_ = true; }
    // What the registry withdraws: an output, or any other global, which changes nothing.
    void Forget(std::uint32_t name);

    // The outputs that the compositor has described so far.
    std::vector<Rect> Monitors() const;
    // The output whose monitor is `bounds`, and its scale; none, at scale 1, for other bounds.
    struct Place {
        wl_output* Output = nullptr;
        double Scale = 1;
    };
    Place OutputAt(const Rect& bounds) const;
    // Whether an output changed, came or went since the last call.
    bool TakeChanged();
    // An output told of a change (its listeners call this).
    void MarkChanged() { changed_ = true; }

    struct Output;

private:
    void Describe(Output& output);

    std::vector<std::unique_ptr<Output>> outputs_;
    zxdg_output_manager_v1* manager_ = nullptr;
    bool changed_ = false;
    bool fractional_ = false;
};

}  // namespace ui
