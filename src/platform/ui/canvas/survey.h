#pragma once

#include <vector>

#include "platform/ui/canvas/canvas_group.h"

namespace VRK {

/// A rectangle as a canvas shows it, with all that it inherits. Good only until the tree changes.
struct Placement {
    const RectTransform* rect = nullptr;
    Matrix4 toSurface;
    Rect clip; ///< On the surface.
    CanvasGroup::Effect effect;

    bool operator==(const Placement&) const = default;
};

/// The active rectangles that a canvas shows, in the order drawn, given the placement of the canvas's own object. Left
/// out are canvases that are sorted by themselves and, with all below them, members of a layout group that lie well
/// outside the clip: that is what makes a long list cost no more than a short one.
std::vector<Placement> Survey(const Placement& top);

} // namespace VRK
