/*
 * Hands out one progress popup per asset id, copied from the prototype beside itself, and blocks
 * the other canvas groups of the scene for it.
 */
#include "ui/popups/popup_progress.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas_group.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupProgress);

Ref<PopupProgress> PopupProgress::Replica(int id) {
    // Destroyed replicas leave dead references behind, which must go before the search below reads
    // their ids.
    std::erase_if(_children, [](const auto& child) { return !child; });
    const auto known = std::ranges::find(_children, id, [](const auto& child) { return child->ID; });
    if (known != _children.end()) return *known;

    const auto replica = Instantiate(Object(), Object().Parent())->Get<PopupProgress>();
    replica->ID = id;
    replica->Object().SetActive(true);
    return _children.emplace_back(replica);
}

void PopupProgress::SetCanvasGroupInteractable(bool isInteractable) const {
    // Inactive groups are included, so a panel that opens during the download is blocked as well.
    for (const auto& group : Object().GetScene().Top().FindAllInChildren<CanvasGroup>(Inactive::Include)) {
        group->SetInteractable(isInteractable);
    }
}

void PopupProgress::ShowPercent(int percent) const {
    PopupSlider->SetValue(static_cast<float>(percent));
    // Read back from the slider, so that the label agrees with the value it really holds.
    PopupProgressLabel->SetText(PercentText(PopupSlider->GetValue()));
}

} // namespace VRK::Views
