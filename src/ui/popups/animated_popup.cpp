/*
 * Opens and closes a popup by fading its group and scaling its panel together, in unscaled time.
 * Showing takes the keyboard focus and hiding gives it back as soon as the popup starts to shrink,
 * while the object lives on until the tween completes.
 */
#include "ui/popups/animated_popup.h"

#include "core/signals/accessibility_signals.h"

namespace VRK::Views {

namespace {

constexpr float AnimationSeconds = 0.3f;

} // namespace

void AnimatedPopup::ShowView() {
    Object().SetAsLastSibling();
    Object().SetActive(true);
    Signals().Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = Group(), .IsOnFocus = true});
    Group()->SetAlpha(0);
    Panel()->SetLocalScale(Vector3{0});
    AnimateTo(1).OnComplete(this, &AnimatedPopup::OnShown);
}

void AnimatedPopup::HideView() {
    // A second close, such as a double click, would otherwise release the focus again.
    if (std::exchange(_isHiding, true)) return;
    Signals().Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = Group(), .IsOnFocus = false});
    Group()->SetInteractable(false);
    AnimateTo(0).OnComplete(this, [this] {
        Object().Destroy();
        OnHidden();
    });
}

Tween AnimatedPopup::AnimateTo(float presence) const {
    TweenAlpha(Group(), presence, AnimationSeconds).SetEase(Ease::OutSine).Unscaled();
    // Both tweens last equally long, so the caller can hang its completion on this one alone.
    return TweenScale(Panel(), Vector3{presence}, AnimationSeconds).SetEase(Ease::OutSine).Unscaled();
}

} // namespace VRK::Views
