/*
 * Helps with scroll views, toggles, canvases, render textures and panels. The scroll functions
 * build on each other: a distance becomes a share of the hidden size, then a clamped position,
 * which is then set. The toggle functions separate changing a state from telling the listeners.
 */
#include "core/util/ui_extensions.h"

#include "platform/render/screen.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/toggle.h"

namespace VRK {

Bounds UIExtensions::TransformBoundsTo(const Ref<RectTransform>& source, const SceneObject& target) {
    if (!source) return {};
    const Rect rect = source->LocalRect();
    // The matrices apply from right to left: from the source to the world, then into the target. A
    // rotated rectangle gives a box larger than itself.
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(target.WorldToLocal() *
                                                                source->Object().LocalToWorld());
}

float UIExtensions::NormalizeScrollDistance(const ScrollView& scrollView, Dimension dimension, float distance) {
    const float hidden = scrollView.HiddenSize()[dimension == Dimension::Horizontal ? 0 : 1];
    // With 400 hidden, a distance of 100 gives 0.25. When all the content fits, the test avoids a
    // division by zero.
    return hidden > 0 ? distance / hidden : 0;
}

float UIExtensions::GetScrollToCeneter(const ScrollView& scrollView, const RectTransform& target) {
    const RectTransform& view = scrollView.Viewport();
    const float offset = view.LocalRect().Center().y - target.RectIn(view.Object()).Center().y;
    // A target 100 below the middle, with 400 hidden, moves the position from 0.8 to 0.55. Targets
    // near either end stop at 0 or 1, and so stay off centre.
    return Clamp01(scrollView.VerticalPosition() - NormalizeScrollDistance(scrollView, Dimension::Vertical, offset));
}

void UIExtensions::ScrollToCeneter(ScrollView& scrollView, const RectTransform& target) {
    scrollView.SetVerticalPosition(GetScrollToCeneter(scrollView, target));
}

void UIExtensions::SetValue(Toggle& toggle, bool value, bool sendCallback) {
    if (sendCallback) return toggle.SetOn(value);

    // Must be read before the change, after which the group may name another toggle as active.
    const Ref<Toggle> previous = toggle.Group() ? toggle.Group()->ActiveToggle() : nullptr;
    toggle.SetOnSilently(value);
    if (previous && previous.Get() != &toggle && !previous->IsOn()) previous->ValueChanged.Fire(false);
}

void UIExtensions::InvokeValue(Toggle& toggle, bool value, bool invoke) {
    // Set silently first, so that the toggle's listeners hear once, from the line below, and not a
    // second time from the change.
    SetValue(toggle, value, false);
    if (invoke) toggle.ValueChanged.Fire(value);
}

Ref<Canvas> RectTransformExtension::GetMyCanvas(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.RootCanvas();
    return canvas && canvas->Object().IsActiveInTree() ? canvas : nullptr;
}

void RenderTextureExtension::Clear(const std::shared_ptr<RenderTexture>& texture) {
    View view = View::Overlay(texture->Size());
    view.clearColor = Color::White.WithAlpha(0);
    Service<Screen>().DrawInto(texture, std::move(view));
}

bool ScreenExtension::IsNotched() {
    const Screen& screen = Service<Screen>();
    // Any difference counts, on whichever side the safe area is inset.
    return screen.SafeArea() != Rect::FromCorners({}, screen.Size());
}

void EngineExt::RemoveChildren(const SceneObject& object) {
    // Runs over a copy, because detaching a child changes the list of children.
    for (const Ref<SceneObject>& child : std::vector(object.Children())) {
        child->SetParent({});
        child->Destroy();
    }
}

void EngineExt::SetActive(const Ref<CanvasGroup>& group, bool isActive) {
    if (!group) return;
    group->SetAlpha(isActive ? 1 : 0);
    group->SetInteractable(isActive);
    // Alpha alone would leave an invisible panel that still catches the pointer.
    group->SetBlocksPointer(isActive);
}

} // namespace VRK
