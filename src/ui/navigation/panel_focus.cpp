/*
 * Gives a panel the focus by locking the other visible canvas groups in all scenes. Each lock is
 * stored with the panel that caused it, so a release undoes that panel's locks and no others.
 */
#include "ui/navigation/panel_focus.h"

#include "platform/scene/runtime.h"
#include "platform/scene/world.h"

namespace VRK::Views {

void PanelFocus::Take(CanvasGroup& panel) {
    constexpr float LeastVisibleAlpha = 0.1f;
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const Ref<CanvasGroup>& group : scene->Top().FindAllInChildren<CanvasGroup>()) {
            // Groups inside the panel belong to it, and locking one around it would lock the panel
            // too.
            const bool isRelated = group->Object().IsWithin(panel.Object()) || panel.Object().IsWithin(group->Object());
            // A group that is already locked is not recorded again, so `Release` does not enable
            // what this panel did not disable.
            if (isRelated || !group->IsInteractable() || group->Alpha() < LeastVisibleAlpha) continue;
            group->SetInteractable(false);
            _locks.push_back({panel, group});
        }
    }
}

void PanelFocus::Release(const Ref<CanvasGroup>& panel) {
    for (const Lock& lock : _locks) {
        // The locked group may have gone in the meantime.
        if (lock.panel == panel && lock.locked) lock.locked->SetInteractable(true);
    }
    std::erase_if(_locks, [&](const Lock& lock) { return lock.panel == panel; });
}

} // namespace VRK::Views
