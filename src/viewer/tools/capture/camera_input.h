#pragma once

#include "platform/base/event.h"
#include "platform/render/camera.h"

namespace VRK::Services {

/// Lets the camera on its object join a recording that is already running.
class ScreenRecorderCameraInput final : public Component {
public:
    /// With whether the camera was enabled or disabled.
    static Event<Ref<Camera>, bool>& OnEnableCamera();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    VRK_COMPONENT(ScreenRecorderCameraInput, Component)
};

/// The pictures of one recording: what the cameras see, lowest first, and none of the interface that lies over them.
class CameraInputVarnek final : public Owner {
public:
    /// Starts with every camera that is enabled.
    explicit CameraInputVarnek(Vector2Int size);

    Picture TakeFrame();

private:
    void UpdateCamera(const Ref<Camera>& camera, bool isEnabled);

    std::vector<Ref<Camera>> _cameras;
    std::shared_ptr<RenderTexture> _frameBuffer;
};

} // namespace VRK::Services
