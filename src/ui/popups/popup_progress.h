#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// The progress of a download inside a module. An inactive one in the screen is the prototype, which makes a replica
/// for each asset; whoever asks for it sets its texts and wires its buttons.
///
/// While one is active, no canvas group of its scene takes input, so it must not lie in one.
class PopupProgress final : public Component {
public:
    /// The one that there is for this id, hidden or not, or else a new and active one.
    Ref<PopupProgress> Replica(int id);

    bool IsActive() const { return Object().IsActiveSelf(); }
    void SelfDestroy() const { Object().DestroyImmediately(); }
    void SetCanvasGroupInteractable(bool isInteractable) const;
    /// Moves the slider, and writes the percentage.
    void ShowPercent(int percent) const;

    int ID = -1;
    Ref<Label> PopupLabel;
    Ref<Label> PopupProgressLabel;
    Ref<Slider> PopupSlider;
    Ref<Button> PopupLeftButton;
    Ref<Button> PopupRightButton;
    /// Gets the id when the popup is destroyed.
    Callback<int> IsDestroy;

private:
    void OnEnabled() override { SetCanvasGroupInteractable(false); }
    void OnDisabled() override { SetCanvasGroupInteractable(true); }
    void OnDestroyed() override { IsDestroy(ID); }

    std::vector<Ref<PopupProgress>> _children;

    VRK_COMPONENT(PopupProgress, Component, PopupLabel, PopupProgressLabel, PopupSlider, PopupLeftButton,
                  PopupRightButton)
};

} // namespace VRK::Views
