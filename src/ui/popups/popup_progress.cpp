#include "ui/popups/popup_progress.h"

#include <fmt/format.h>

#include "core/util/find_component_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupProgress);

Ref<PopupProgress> PopupProgress::Replica(int id) {
    Ref<PopupProgress>& replica = _replicas[id];
    if (!replica) {
        replica = Instantiate(Object(), Object().Parent())->Get<PopupProgress>();
        replica->ShowPercent(0);
        replica->Object().SetActive(true);
    }
    return replica;
}

void PopupProgress::ShowPercent(int percent) const {
    PopupProgressLabel->SetText(fmt::format("{} %", percent));
    PopupSlider->SetNormalizedValue(static_cast<float>(percent) / 100);
}

void PopupProgress::LockCanvasGroups() const {
    using FindComponentExtension::GetAllInScene;
    const bool isAnyShown = std::ranges::any_of(GetAllInScene<PopupProgress>(Object()),
                                                [](const auto& popup) { return popup->IsActiveAndEnabled(); });
    for (const auto& group : GetAllInScene<CanvasGroup>(Object())) {
        if (!group->Object().FindInParents<PopupProgress>()) group->SetInteractable(!isAnyShown);
    }
}

} // namespace VRK::Views
