/*
 * Plays the phone menu's way in and out by tweening the alpha of its canvas group and the scale of
 * its main panel together. Enabling the component starts the way in, unless that is switched off,
 * and a close runs the way out and then deactivates the group's object. The fade tween carries the
 * completion in both directions, so onShow and onHide follow the fade.
 */
#include "ui/panels/canvas_panel.h"

#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"
#include "ui/panels/content_panel.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(CanvasPanel);

namespace {

constexpr float HiddenScale = 0.5f;

} // namespace

// Listeners of onEnable run before the animation resets alpha and scale.
void CanvasPanel::OnEnabled() {
    _canvasPanel->SetInteractable(true);
    onEnable.Fire();
    if (_playShowAnimationOnEnable) ShowAnimation();
}

void CanvasPanel::ShowAnimation() {
    _canvasPanel->SetInteractable(true);
    _canvasPanel->SetAlpha(0);
    _mainPanel->SetLocalScale(Vector3{HiddenScale});
    TweenScale(_mainPanel, Vector3{1}, _showDuration).SetEase(Ease::OutSine);
    TweenAlpha(_canvasPanel, 1, _showDuration).SetEase(Ease::Linear).OnComplete(this, [this] { onShow.Fire(); });
}

void CanvasPanel::HideAnimation() {
    _canvasPanel->SetInteractable(false);
    TweenScale(_mainPanel, Vector3{HiddenScale}, _hideDuration).SetEase(Ease::InSine);
    TweenAlpha(_canvasPanel, 0, _hideDuration).SetEase(Ease::Linear).OnComplete(this, [this] {
        // Deactivated first, so a listener of onHide already finds the menu gone.
        DisableCanvasPanel();
        onHide.Fire();
    });
}

void CanvasPanel::SetPanelName(const std::string& title) const {
    if (_panelName) SetCaptionOrHide(*_panelName, title);
}

void CanvasPanel::SetLeftButtonName(const std::string& caption) const {
    SetCaption(*leftButton, caption);
}

void CanvasPanel::SetRightButtonName(const std::string& caption) const {
    SetCaption(*rightButton, caption);
}

} // namespace VRK::Views
