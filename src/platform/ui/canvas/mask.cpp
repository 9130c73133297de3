#include "platform/ui/canvas/mask.h"

#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Mask, "mask");

std::optional<Rect> Mask::ClipIn(const View&) const {
    if (!IsActiveAndEnabled()) return {};
    return VisibleScreenRect(GetRect());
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
