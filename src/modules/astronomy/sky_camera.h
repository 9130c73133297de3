#pragma once

#include "core/settings/service_settings.h"
#include "platform/device/sensors.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/events/handlers.h"
#include "platform/vision/device_camera.h"

namespace VRK::Astronomic {

/// Turns the module camera with the device, so that the screen is a window on the sky.
class ARCamera final : public Component {
public:
    void Inject(IGyroscope& gyroscope) { _gyroscope = &gyroscope; }

    bool isFixed = false;

    /// Follows the device's attitude by one frame.
    void Follow(float seconds);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    IGyroscope* _gyroscope = nullptr;
    Ref<SceneObject> _cameraContainer;
    Ref<SceneObject> _camera;
    /// A half turn about z, from the device's frame to the camera's.
    const Quaternion _rotation{0, 0, 0, 1};

    VRK_COMPONENT(ARCamera, Component)
};

/// Shows the live picture of the camera on the device's back behind the sky. A desktop's own cameras face the user, so
/// there it is only the camera that the settings name.
class WebcameraController final : public Component {
public:
    void Inject(DeviceCamera& camera, const CameraSettings& settings);

    bool IsAvailable() const { return _camAvailable; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<DeviceCamera> _camera;
    bool _hasBackCamera = false;
    DeviceCamera::Lease _backCam;
    bool _camAvailable = false;

    VRK_COMPONENT(WebcameraController, Component)
};

/// The bare sky under the screen's panels: a tap selects the object under it, and where the device has no gyroscope a
/// drag turns the view.
class SkyInput final : public Component, public IClickHandler, public IDragHandler {
public:
    void Inject(IGyroscope& gyroscope) { _gyroscope = &gyroscope; }

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    IGyroscope* _gyroscope = nullptr;

    VRK_COMPONENT(SkyInput, Component)
};

} // namespace VRK::Astronomic
