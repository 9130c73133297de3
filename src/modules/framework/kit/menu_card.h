#pragma once

#include <optional>

#include "platform/base/owner.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "viewer/fwd.h"

namespace VRK::Module::Kit {

/// What stands behind a module's model: the stage of its camera, or the plain colour that the user chose. While the
/// model has the whole screen its camera draws it; while the model has only a part of the screen the backdrop camera
/// draws it behind the whole screen in the camera's place, so that the rest of the screen shows the same.
class ModelBackdrop final {
public:
    /// The camera draws only in `area`, and `backdrop`, when there is one, behind the whole screen.
    void Narrow(Ref<VRK::Camera> camera, Ref<VRK::Camera> backdrop, const Rect& area);
    /// The camera draws on the whole screen again, with what stands behind the model.
    void Widen();
    /// `color` behind the model, or without one the stage that `camera` had before.
    void ShowColor(Ref<VRK::Camera> camera, std::optional<Color> color);

private:
    void Bind(Ref<VRK::Camera> camera);
    void Apply() const;

    Ref<VRK::Camera> _camera;
    Ref<VRK::Camera> _backdrop;
    /// What the camera put behind the model before it was first asked for a colour or narrowed.
    ClearMode _stage = ClearMode::Stage;
    Color _stageColor = Color::White;
    std::optional<Color> _color;
    bool _isNarrow = false;
};

/// A module's menu shows its model in the middle of what the menu's card leaves of the screen: beside the card on the
/// PC and on a phone turned sideways, above it on an upright phone. A menu state holds one, shows it on entry and hides
/// it on exit.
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
    Ref<VRK::Camera> _backdropCamera;
    ModelBackdrop _backdrop;
};

} // namespace VRK::Module::Kit
