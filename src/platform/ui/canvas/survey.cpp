/*
 * Walks a canvas's tree depth first, parents before children, and hands each child a copy of the
 * placement with the pose, clip and effect gathered so far.
 */
#include "platform/ui/canvas/survey.h"

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/layout/layout_group.h"

namespace VRK {

namespace {

/// How far the shadow or a badge of a group's member may stick out of it.
constexpr float Overhang = 64;

// A disabled canvas counts too, since nothing in it is to be shown.
bool IsShownApart(const SceneObject& object) {
    const Ref<Canvas> canvas = object.Find<Canvas>();
    return canvas && (!canvas->IsEnabled() || canvas->OverridesSorting());
}

void Visit(const SceneObject& object, Placement place, std::vector<Placement>& found) {
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) place.effect.Include(*group);
    if (const Selectable* control = FindEnabled<Selectable>(object)) place.effect.alpha *= control->Opacity();
    // What is invisible but blocks the pointer stays in, for the hit tests.
    if (place.effect.alpha <= 0 && !place.effect.blocksPointer) return;
    // Recorded before the mask narrows the clip, so a mask cuts its children but not its own
    // graphics.
    if (place.rect) found.push_back(place);

    if (object.Children().empty()) return;
    if (const Mask* mask = FindEnabled<Mask>(object)) {
        place.clip = place.clip.Intersection(TransformRect(place.toSurface, mask->Opening()));
        if (place.clip.IsEmpty()) return;
    }

    const bool isGroup = FindEnabled<LayoutGroup>(object);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const RectTransform* rect = child->Find<RectTransform>().Get();
        const Matrix4 toSurface = place.toSurface * PoseWithin(*child, object);
        // At scale 1, a member 50 units outside the clip is still visited and one 100 units
        // outside is skipped with its subtree.
        if (isGroup && rect && !TransformRect(toSurface, rect->LocalRect().Expanded(Overhang)).Overlaps(place.clip)) {
            continue;
        }
        if (!IsShownApart(*child)) Visit(*child, {rect, toSurface, place.clip, place.effect}, found);
    }
}

} // namespace

std::vector<Placement> Survey(const Placement& top) {
    std::vector<Placement> found;
    Visit(top.rect->Object(), top, found);
    return found;
}

} // namespace VRK
