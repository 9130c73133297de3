#include "modules/framework/kit/menu_card.h"

#include "core/services/device_info.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/render/screen.h"
#include "platform/scene/routine.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Module::Kit {

using Core::ScreenOrientationController;

void ModelBesideCard::Show(Ref<RectTransform> card, Ref<VRK::Camera> camera, Ref<SmoothOrbitCam> orbit,
                           Ref<VRK::Camera> backdrop) {
    _card = std::move(card);
    _camera = std::move(camera);
    _orbit = std::move(orbit);
    _backdrop = std::move(backdrop);
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &ModelBesideCard::Fit);
        orientation->AddPortraitListener(this, &ModelBesideCard::Fit);
    }
    if (_camera && _backdrop) {
        _clear = _camera->GetClearMode();
        _camera->SetClearMode(ClearMode::DepthOnly);
        _backdrop->Object().SetActive(true);
    }
    Fit();
}

void ModelBesideCard::Hide() {
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &ModelBesideCard::Fit);
        orientation->RemovePortraitListener(this, &ModelBesideCard::Fit);
    }
    StopRoutines(this);
    if (_camera) Core::Utilities::Camera::ResetViewPort(*_camera);
    if (_camera && _backdrop) {
        _camera->SetClearMode(_clear);
        _backdrop->Object().SetActive(false);
    }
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
        Rect area{0, 0, 1, 1};
        if (isBeside) {
            area.x = std::min((shown.Max().x + shown.x) / screen.x, 1.0f);
            area.width = 1 - area.x;
        } else {
            area.y = std::min((shown.Max().y + shown.y) / screen.y, 1.0f);
            area.height = 1 - area.y;
        }
        _camera->SetViewport(area);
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
