#pragma once

#include <map>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// The progress of one download. A hidden one in a screen is the prototype of the others. While any of them is shown,
/// the canvas groups of its scene take no input.
class PopupProgress : public Component {
public:
    /// The prototype's copy for that id. A new one is shown at once.
    Ref<PopupProgress> Replica(int id);

    bool IsActive() const { return Object().IsActiveSelf(); }
    void ShowPercent(int percent) const;
    void SelfDestroy() const { Object().DestroyImmediately(); }

    Ref<Label> PopupLabel;
    Ref<Label> PopupProgressLabel;
    Ref<Slider> PopupSlider;
    Ref<Button> PopupLeftButton;
    Ref<Button> PopupRightButton;

private:
    void OnEnabled() override { LockCanvasGroups(); }
    void OnDisabled() override { LockCanvasGroups(); }
    void LockCanvasGroups() const;

    std::map<int, Ref<PopupProgress>> _replicas;

    VRK_COMPONENT(PopupProgress, Component, PopupLabel, PopupProgressLabel, PopupSlider, PopupLeftButton,
                  PopupRightButton)
};

} // namespace VRK::Views
