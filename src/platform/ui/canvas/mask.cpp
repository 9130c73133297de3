/*
 * Walks from an object up the tree to gather the masks that cut it off, as world shapes or as one
 * screen rectangle. Both walks begin at the object itself.
 */
#include "platform/ui/canvas/mask.h"

#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Mask, "mask");

std::vector<ClipShape> Mask::ClipShapes() const {
    std::vector<ClipShape> shapes;
    // A mask that is off yields no shapes, not even those of masks above it.
    if (!IsActiveAndEnabled()) return shapes;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (const Mask* mask = FindEnabled<Mask>(*object)) {
            const Rect opening = mask->Opening();
            // For an opening from (0, 0) to (200, 100) this scales by 200 and 100 and then moves
            // to (100, 50).
            const Matrix4 onQuad =
                glm::scale(glm::translate(Matrix4(1), Vector3(opening.Center(), 0)), Vector3(opening.Size(), 1));
            shapes.push_back({_quad, object->LocalToWorld() * onQuad});
        }
        // Checked after the mask, so one on the canvas's own object still counts.
        if (const Canvas* canvas = FindEnabled<Canvas>(*object); canvas && canvas->OverridesSorting()) break;
    }
    return shapes;
}

Rect VisibleScreenRect(const RectTransform& rect) {
    Rect visible = rect.ScreenRect().Intersection(Rect::FromCorners({}, Service<Screen>().Size()));
    for (Ref<SceneObject> object = rect.Object(); object; object = object->Parent()) {
        if (const Mask* mask = FindEnabled<Mask>(*object)) visible = visible.Intersection(mask->GetRect().ScreenRect());
        if (const Canvas* canvas = FindEnabled<Canvas>(*object); canvas && canvas->OverridesSorting()) break;
    }
    return visible;
}

} // namespace VRK
