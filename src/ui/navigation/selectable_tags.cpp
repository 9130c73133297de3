/*
 * Registers the tag components, all but `SelectableTag` and `SelectableTagIndex` with a short name
 * as well, and scrolls a list to bring a control to its middle.
 */
#include "ui/navigation/selectable_tags.h"

#include "core/util/ui_extensions.h"
#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SelectableTag);
VRK_REGISTER_COMPONENT(SelectableTagGenerate, "tabRebuild");
VRK_REGISTER_COMPONENT(SelectableTagGenerateReplace, "tabKeep");
VRK_REGISTER_COMPONENT(SelectableTagIgnore, "tabIgnore");
VRK_REGISTER_COMPONENT(SelectableTagIndex);
VRK_REGISTER_COMPONENT(SelectableTagGenerateInsert, "tabInsert");
VRK_REGISTER_COMPONENT(SelectableTagLayer, "tabLayer");
VRK_REGISTER_COMPONENT(SelectableTagSwap, "tabSwap");
VRK_REGISTER_COMPONENT(SelectableTagScrollable, "tabCenter");

void SelectableTagScrollable::ScrollRectToSelection(const RectTransform& rect) const {
    constexpr float Duration = 0.2f;
    const Ref<ScrollView> list = _scrollRect ? _scrollRect : Object().FindInParents<ScrollView>();
    // Without a list, or with one that does not scroll vertically, the position stays as it is.
    // Otherwise the target is worked out once, here, and the tween takes 0.2 seconds to reach it.
    if (!list || !list->Scrolls(Dimension::Vertical)) return;
    TweenProperty(list, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition,
                  UIExtensions::GetScrollToCeneter(*list, rect), Duration);
}

} // namespace VRK::Views
