#pragma once

#include "content/popups/notifier.h"
#include "platform/scene/component.h"
#include "platform/vision/device_camera.h"

namespace VRK::Views {

/// Fills the image on its object with the camera's live picture while it is enabled. The image is clear until the first
/// picture comes.
class WebCameraRenderer final : public Component {
public:
    void Inject(DeviceCamera& camera, Services::Notifier& notifier);

    /// There is no camera, and the user is about to be told.
    Event<> Unavailable;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Clear() const;

    Ref<DeviceCamera> _camera;
    const Services::Notifier* _notifier = nullptr;
    DeviceCamera::Lease _lease;

    VRK_COMPONENT(WebCameraRenderer, Component)
};

} // namespace VRK::Views
