#pragma once

#include "platform/render/fwd.h"
#include "platform/ui/fwd.h"
#include "platform/ui/rect_transform.h"

namespace VRK {

namespace UIExtensions {

/// The box around a rectangle, in another object's space; a point at the origin when there is no rectangle.
Bounds TransformBoundsTo(const Ref<RectTransform>& source, const SceneObject& target);
/// A distance as a share of what the view hides in that dimension; zero when it hides nothing.
float NormalizeScrollDistance(const ScrollView& scrollView, Dimension dimension, float distance);
/// The vertical position that comes nearest to having `target` in the middle of the view.
float GetScrollToCeneter(const ScrollView& scrollView, const RectTransform& target);
void ScrollToCeneter(ScrollView& scrollView, const RectTransform& target);

/// Without `sendCallback` the toggle's listeners are not told, but those of one that its group switches off still are.
void SetValue(Toggle& toggle, bool value, bool sendCallback);
/// With `invoke` the listeners are told `value`, whether or not the toggle took it or had it already.
void InvokeValue(Toggle& toggle, bool value, bool invoke);

} // namespace UIExtensions

namespace RectExtension {

/// The lower edge.
inline Rect GetDownSwipe(const Rect& rect) {
    return {rect.x, rect.y, rect.width, 0};
}

} // namespace RectExtension

namespace RectTransformExtension {

inline void ForceRebuildLayoutImmediate(RectTransform& rect) {
    rect.LayOutNow();
}

inline void MarkLayoutForRebuild(RectTransform& rect) {
    rect.MarkLayoutDirty();
}

/// The outermost canvas; empty when there is no active one.
Ref<Canvas> GetMyCanvas(const RectTransform& rect);

} // namespace RectTransformExtension

namespace RenderTextureExtension {

/// To white with no alpha.
void Clear(const std::shared_ptr<RenderTexture>& texture);

} // namespace RenderTextureExtension

namespace ScreenExtension {

/// Whether the safe area is less than the whole screen.
bool IsNotched();

} // namespace ScreenExtension

namespace EngineExt {

/// Destroys the children, and takes them out of the tree at once.
void RemoveChildren(const SceneObject& object);
/// Shows or hides a panel, if there is one, while its object stays active.
void SetActive(const Ref<CanvasGroup>& group, bool isActive);

} // namespace EngineExt

} // namespace VRK
