/*
 * Carries out layout changes that events ask for: one side's padding, an anchor preset or a
 * rebuild.
 */
#include "ui/layout/layout_helpers.h"

#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(LayoutMaxSize);
VRK_REGISTER_COMPONENT(PaddingLayoutGroup);
VRK_REGISTER_COMPONENT(RectTransformAnchors);
VRK_REGISTER_COMPONENT(OnEnableRebuildLayout);

void PaddingLayoutGroup::Set(float Insets::*side, int padding) const {
    // Reads all four sides and writes them back, so that the other three keep their values.
    Insets insets = _layoutGroup->Padding();
    insets.*side = static_cast<float>(padding);
    _layoutGroup->SetPadding(insets);
}

void RectTransformAnchors::SetAnchorFromPresets(int index) {
    if (index < 0 || index >= std::ssize(_anchors)) return;
    const RectAnchor& preset = _anchors[index];
    GetRect().SetAnchors({preset.minX, preset.minY}, {preset.maxX, preset.maxY});
}

void OnEnableRebuildLayout::DelayRebuildLayout() {
    // Waits for the end of the frame, so changes made until then count.
    Defer(this, EndOfFrame{}, &OnEnableRebuildLayout::RebuildLayout);
}

} // namespace VRK::Views
