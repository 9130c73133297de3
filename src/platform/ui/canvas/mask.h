#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_component.h"

namespace VRK {

/// Clips the graphics, meshes and hits below its object to its rectangle.
class Mask : public UiComponent, public IRendererClip {
public:
    /// In the object's own space.
    Rect Opening() const { return _padding.Shrink(GetRect().LocalRect()); }

    /// Its opening and those of the masks above it, up to a canvas of its own sorting.
    std::vector<ClipShape> ClipShapes() const override;

private:
    Insets _padding; ///< Negative to leave room for shadows.
    std::shared_ptr<const Mesh> _quad = std::make_shared<const Mesh>(Shapes::Quad());

    VRK_COMPONENT(Mask, UiComponent, _padding)
};

/// The part of a rectangle's place on the screen that no mask cuts off. It may be empty.
Rect VisibleScreenRect(const RectTransform& rect);

} // namespace VRK
