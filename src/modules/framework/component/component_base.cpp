/*
 * Shows and hides a panel by its canvas group and its anchors together, both looked up through the
 * owner when first needed and then kept.
 */
#include "modules/framework/component/component_base.h"

namespace VRK::Module::Core {

namespace {

constexpr Vector2 ShownMin{0, 0};
constexpr Vector2 ShownMax{1, 1};
constexpr Vector2 HiddenMin{1, 0};
constexpr Vector2 HiddenMax{2, 1};

} // namespace

Ref<RectTransform> Visibility::Rect() const {
    // An empty result is not kept, so a rectangle added later is still found.
    if (!_rect) _rect = _owner.Object().Find<RectTransform>();
    return _rect;
}

Ref<CanvasGroup> Visibility::Group() const {
    if (!_group) _group = _owner.Object().Find<CanvasGroup>();
    return _group;
}

// False without a group, even if the panel is shown.
bool Visibility::Interactable() const {
    const auto group = Group();
    return group && group->IsInteractable();
}

void Visibility::SetInteractable(bool isInteractable) const {
    if (const auto group = Group()) group->SetInteractable(isInteractable);
}

void Visibility::Set(bool isVisible) const {
    if (const auto group = Group()) {
        group->SetInteractable(isVisible);
        group->SetBlocksPointer(isVisible);
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
    // Moved even when there is no group, so such a panel is still hidden by its place.
    isVisible ? AnchorShown() : AnchorHidden();
}

void Visibility::AnchorShown() const {
    if (const auto rect = Rect()) rect->SetAnchors(ShownMin, ShownMax);
}

void Visibility::AnchorHidden() const {
    if (const auto rect = Rect()) rect->SetAnchors(HiddenMin, HiddenMax);
}

} // namespace VRK::Module::Core
