/*
 * Combines the groups from the outermost down to an object's own into one effect.
 */
#include "platform/ui/canvas/canvas_group.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(CanvasGroup, "group");

void CanvasGroup::Effect::Include(const CanvasGroup& group) {
    alpha *= group._alpha;
    isInteractable &= group._interactable;
    blocksPointer &= group._blocksPointer;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Ref<SceneObject>& object) {
    if (!object) return {};
    // The recursion ends above the top object with the neutral effect; nested alphas of 0.5 and
    // 0.4 give 0.2.
    Effect effect = EffectOn(object->Parent());
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*object)) effect.Include(*group);
    return effect;
}

} // namespace VRK
