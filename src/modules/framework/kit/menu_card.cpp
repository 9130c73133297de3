#include "modules/framework/kit/menu_card.h"

#include "core/services/device_info.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/render/screen.h"
#include "platform/scene/routine.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Module::Kit {

using Core::ScreenOrientationController;

void ModelBackdrop::Bind(Ref<VRK::Camera> camera) {
    if (!camera || camera == _camera) return;
    _camera = std::move(camera);
    _stage = _camera->GetClearMode();
    _stageColor = _camera->BackgroundColor();
}

void ModelBackdrop::Narrow(Ref<VRK::Camera> camera, Ref<VRK::Camera> backdrop, const Rect& area) {
    Bind(std::move(camera));
    if (!_camera) return;
    _camera->SetViewport(area);
    if (_backdrop && _backdrop != backdrop) _backdrop->Object().SetActive(false);
    _backdrop = std::move(backdrop);
    _isNarrow = true;
    if (_backdrop) _backdrop->Object().SetActive(true);
    Apply();
}

void ModelBackdrop::Widen() {
    if (!_camera) return;
    Core::Utilities::Camera::ResetViewPort(*_camera);
    if (_backdrop) _backdrop->Object().SetActive(false);
    _isNarrow = false;
    Apply();
}

void ModelBackdrop::ShowColor(Ref<VRK::Camera> camera, std::optional<Color> color) {
    Bind(std::move(camera));
    _color = color;
    Apply();
}

void ModelBackdrop::Apply() const {
    if (!_camera) return;
    // A backdrop behind the whole screen draws what stands behind the model, which its camera then leaves as it is.
    const bool isBehind = _isNarrow && _backdrop;
    if (isBehind) _camera->SetClearMode(ClearMode::DepthOnly);
    VRK::Camera& drawer = isBehind ? *_backdrop : *_camera;
    drawer.SetClearMode(_color ? ClearMode::Color : _stage);
    drawer.SetBackgroundColor(_color.value_or(_stageColor));
}

void ModelBesideCard::Show(Ref<RectTransform> card, Ref<VRK::Camera> camera, Ref<SmoothOrbitCam> orbit,
                           Ref<VRK::Camera> backdrop) {
    _card = std::move(card);
    _camera = std::move(camera);
    _orbit = std::move(orbit);
    _backdropCamera = std::move(backdrop);
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &ModelBesideCard::Fit);
        orientation->AddPortraitListener(this, &ModelBesideCard::Fit);
    }
    Fit();
}

void ModelBesideCard::Hide() {
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &ModelBesideCard::Fit);
        orientation->RemovePortraitListener(this, &ModelBesideCard::Fit);
    }
    StopRoutines(this);
    _backdrop.Widen();
}

void ModelBesideCard::Fit() {
    if (!_camera || !_card) return;
    const Vector2 screen(Service<Screen>().Size());
    // A phone turned sideways is as wide as a PC's screen, where a card at the bottom would leave the model a strip.
    const bool isBeside = !DeviceInfo::IsMobile() || screen.x > screen.y;
    if (DeviceInfo::IsMobile()) PlaceCard(*_card, isBeside);
    Defer(this, EndOfFrame{}, [this, isBeside] {
        if (!_camera || !_card) return;
        const Rect shown = _card->ScreenRect();
        const Vector2 screen(Service<Screen>().Size());
        // From the card's edge on, so that the model, in the middle of its view, stands in the middle of what the
        // card leaves of the screen, behind which the backdrop draws the stage.
        Rect area{0, 0, 1, 1};
        if (isBeside) {
            area.x = std::clamp(shown.Max().x / screen.x, 0.0f, 1.0f);
            area.width = 1 - area.x;
        } else {
            area.y = std::clamp(shown.Max().y / screen.y, 0.0f, 1.0f);
            area.height = 1 - area.y;
        }
        _backdrop.Narrow(_camera, _backdropCamera, area);
        // A phone's view is smaller than the distance of the camera was chosen for, which leaves the model small; the
        // play states fit it the same way.
        if (DeviceInfo::IsMobile() && _orbit) _orbit->AutoZoomOnTarget(false, false);
    });
}

void ModelBesideCard::PlaceCard(RectTransform& card, bool isBeside) {
    const Vector2 at = card.AnchoredPosition();
    const float margin = std::max(std::abs(at.x), std::abs(at.y));
    card.SetAnchor(isBeside ? Anchor::Left : Anchor::Bottom);
    card.SetAnchoredPosition(isBeside ? Vector2(margin, 0) : Vector2(0, margin));
}

} // namespace VRK::Module::Kit
