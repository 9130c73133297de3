#include "modules/astronomy/sky_camera.h"

#include <cmath>

#include "core/diagnostics/debug.h"
#include "modules/astronomy/data_keeper.h"
#include "modules/astronomy/game_controller.h"
#include "modules/astronomy/sky_objects.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "platform/ui/graphics/image.h"
#include "platform/vision/camera_picture.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(ARCamera, "Astronomy.ARCamera");
VRK_REGISTER_COMPONENT_NAMED(WebcameraController, "Astronomy.WebcameraController");
VRK_REGISTER_COMPONENT_NAMED(SkyInput, "Astronomy.SkyInput");

namespace {

/// Of the way from the camera's rotation to the device's, what one frame at 60 a second covers.
constexpr float FollowPerFrame = 0.4f;

} // namespace

void ARCamera::OnStart() {
    if (!_gyroscope || !_gyroscope->IsSupported()) {
        Module::Debug::Log(fmt::format("Supports Gyroscope = {}", _gyroscope && _gyroscope->IsSupported()));
        return;
    }
    const auto keeper = DataKeeper::Instance();
    if (!keeper || !keeper->mainCamera) return;
    _camera = Ref<SceneObject>(&keeper->mainCamera->Object());
    _cameraContainer = SceneObject::Create("Camera Container", Ref<SceneObject>(&Object()));
    _cameraContainer->SetPosition(_camera->Position());
    _camera->SetParent(_cameraContainer);
    _gyroscope->SetEnabled(true);
    Module::Debug::Log(fmt::format("GyroEnabled = {}", _gyroscope->IsEnabled()));
    _cameraContainer->SetEulerAngles({90, 180, 0});
    _camera->SetLocalRotation(_gyroscope->Attitude() * _rotation);
    isFixed = true;
}

void ARCamera::OnUpdate() {
    Follow(Time::Delta());
}

void ARCamera::Follow(float seconds) {
    if (!isFixed || !_camera) return;
    // The same share of the way in the same time, whatever the frame rate.
    const float share = 1 - std::pow(1 - FollowPerFrame, seconds * 60);
    const auto before = _camera->LocalRotation();
    _camera->SetLocalRotation(Slerp(before, _gyroscope->Attitude() * _rotation, share));
    // A turning sky is seen in passing, as from any moving camera, and drawn in full once it stands still.
    if (const auto keeper = DataKeeper::Instance(); keeper && keeper->mainCamera)
        keeper->mainCamera->SetMoving(_camera->LocalRotation() != before);
}

void WebcameraController::Inject(DeviceCamera& camera, const CameraSettings& settings) {
    _camera = camera;
    _hasBackCamera = !settings.Source.empty();
    camera.FrameArrived.Add(this, [this](const DeviceCamera::Frame& frame) {
        if (!_backCam) return;
        // The platform's pictures are upright and not mirrored.
        if (const auto image = Object().Find<Image>()) ShowCameraPicture(*image, *frame);
        _camAvailable = true;
    });
    camera.Failed.Add(this, [this](const std::string& reason) {
        if (!_backCam) return;
        Module::Debug::Log(_camera->IsMissing() ? "+++ No cam detected" : "+++ Unable to find back cam");
        Module::Debug::Log(reason);
        _camAvailable = false;
        _backCam.reset();
    });
}

void WebcameraController::OnEnabled() {
    if (!_camera) return;
    if (!_hasBackCamera) {
        Module::Debug::Log("+++ Unable to find back cam");
        return;
    }
    _backCam = _camera->Use();
}

void WebcameraController::OnDisabled() {
    _backCam.reset();
    _camAvailable = false;
}

void SkyInput::OnPointerClick(const PointerEvent& event) {
    const Ref<SceneObject> hit = ColliderPointer::Pick(event.position);
    const auto body = hit ? hit->FindInParents<CelestialBodyController>() : nullptr;
    if (body && body->celestialBody) GameController::Instance()->SelectCelestialBody(body->celestialBody);
}

void SkyInput::OnDrag(const PointerEvent& event) {
    auto* dragged = dynamic_cast<DragGyroscope*>(_gyroscope);
    const auto keeper = DataKeeper::Instance();
    if (!dragged || !keeper || !keeper->mainCamera) return;
    // A drag across the screen's height turns the view by its field of view, so that the sky follows the pointer.
    const float degreesPerPixel = keeper->mainCamera->FieldOfView() / static_cast<float>(Service<Screen>().Size().y);
    dragged->Turn(event.delta * degreesPerPixel);
}

} // namespace VRK::Astronomic
