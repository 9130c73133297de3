#pragma once

#include "platform/base/owner.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace VRK {
class SmoothOrbitCam;
} // namespace VRK

namespace VRK::Module::Kit {

/// A module's menu shows its model in what the menu's card leaves of the screen: beside the card on the PC and on a
/// phone turned sideways, above it on an upright phone, as far from the card as the card is from the edge. A menu state
/// holds one, shows it on entry and hides it on exit.
class ModelBesideCard final : public Owner {
public:
    /// Fits the view at the end of this frame, when the card has its size, and again whenever the phone is turned.
    /// `backdrop`, when there is one, draws the stage behind the whole screen meanwhile; `orbit`, when there is one,
    /// brings the model near enough to fill a phone's smaller view.
    void Show(Ref<RectTransform> card, Ref<VRK::Camera> camera, Ref<SmoothOrbitCam> orbit, Ref<VRK::Camera> backdrop);
    /// The camera draws on the whole screen again, as it did before.
    void Hide();

private:
    void Fit();
    /// On a phone: at the bottom when it stands upright, and at the left, as on the PC, when it is turned; as far from
    /// that edge as it was from the other.
    static void PlaceCard(RectTransform& card, bool isBeside);

    Ref<RectTransform> _card;
    Ref<VRK::Camera> _camera;
    Ref<SmoothOrbitCam> _orbit;
    Ref<VRK::Camera> _backdrop;
    ClearMode _clear = ClearMode::Stage;
};

} // namespace VRK::Module::Kit
