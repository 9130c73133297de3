#pragma once

#include "platform/render/renderer.h"
#include "platform/ui/ui_component.h"

namespace VRK {

/// Clips the graphics, meshes and hits below its object to its rectangle.
class Mask : public UiComponent, public IRendererClip {
public:
    /// In the object's own space.
    Rect Opening() const { return _padding.Shrink(GetRect().LocalRect()); }

    std::optional<Rect> ClipIn(const View& view) const override;

private:
    Insets _padding; ///< Negative to leave room for shadows.

    VRK_COMPONENT(Mask, UiComponent, _padding)
};

/// The part of a rectangle's place on the screen that no mask cuts off. It may be empty.
Rect VisibleScreenRect(const RectTransform& rect);

} // namespace VRK
