#pragma once
// Anchoring: which edges of its parent an element keeps its distance to.
#include <cstdint>

namespace ui {

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;
constexpr TAnchors akLeftTop = akLeft | akTop;

// One axis of an element: its position and size along it.
struct AxisPlacement {
    int Position = 0;
    int Size = 0;
    friend bool operator==(AxisPlacement, AxisPlacement) = default;
};

// What the element remembers of one axis when it takes its reference: the parent's client
// extent then, and its own position (far edge only) or size (both edges).
struct AxisReference {
    int ParentExtent = 0;
    int Value = 0;
};

constexpr AxisReference TakeAxisReference(bool nearEdge, bool farEdge, AxisPlacement now,
                                          int parentExtent) {
    if (farEdge && !nearEdge) return {parentExtent, now.Position};
    if (farEdge && nearEdge) return {parentExtent, now.Size};
    return {parentExtent, 0};
}

// Places one axis for a parent whose client extent has become `parentExtent`: a far-edge element
// keeps its distance to the far edge, a two-edge element stretches so that both distances stay.
constexpr AxisPlacement AnchorAxis(bool nearEdge, bool farEdge, AxisPlacement now,
                                   AxisReference reference, int parentExtent) {
    int moved = parentExtent - (reference.ParentExtent - reference.Value);
    if (farEdge && !nearEdge) return {moved, now.Size};
    if (farEdge && nearEdge) return {now.Position, moved};
    return now;
}

}  // namespace ui
