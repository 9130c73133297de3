/*
 * Gathers the pictures for a recording. CameraInputVarnek starts with the cameras that the
 * rendering service lists, then follows the events that ScreenRecorderCameraInput fires. TakeFrame
 * renders those cameras into one shared buffer and reads it back.
 */
#include "viewer/tools/capture/camera_input.h"

#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK::Services {

namespace {

struct RecordedCameras {
    Event<Ref<Camera>, bool> changed;
};

} // namespace

VRK_REGISTER_COMPONENT(ScreenRecorderCameraInput);

Event<Ref<Camera>, bool>& ScreenRecorderCameraInput::OnEnableCamera() {
    return Service<RecordedCameras>().changed;
}

void ScreenRecorderCameraInput::OnEnabled() {
    OnEnableCamera().Fire(Object().Get<Camera>(), true);
}

void ScreenRecorderCameraInput::OnDisabled() {
    OnEnableCamera().Fire(Object().Find<Camera>(), false);
}

CameraInputVarnek::CameraInputVarnek(Vector2Int size)
    : _cameras(Service<Rendering>().Cameras()), _frameBuffer(std::make_shared<RenderTexture>(size)) {
    ScreenRecorderCameraInput::OnEnableCamera().Add(this, &CameraInputVarnek::UpdateCamera);
}

Picture CameraInputVarnek::TakeFrame() {
    // The service's list gives the drawing order. The own list merely tells who takes part, since
    // its order shifts whenever a camera is enabled again.
    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        // A camera with a target texture draws into that and not onto the screen, so it is left
        // out.
        const bool isOnScreen = !camera->TargetTexture();
        if (isOnScreen && std::ranges::count(_cameras, camera) > 0) camera->RenderInto(_frameBuffer);
    }
    return Service<Screen>().ReadPicture(_frameBuffer);
}

void CameraInputVarnek::UpdateCamera(const Ref<Camera>& camera, bool isEnabled) {
    // Removing it first keeps a camera from being listed twice if it was there from the start.
    std::erase(_cameras, camera);
    if (isEnabled) _cameras.push_back(camera);
}

} // namespace VRK::Services
