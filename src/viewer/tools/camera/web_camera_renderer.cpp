/*
 * Shows the camera's frames on an image for as long as a lease is held. Inject subscribes to the
 * camera's events, and has to come before the component is enabled, because OnEnabled takes the
 * lease from that camera. OnDisabled gives the lease back.
 */
#include "viewer/tools/camera/web_camera_renderer.h"

#include "content/popups/failure_keys.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/vision/camera_picture.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(WebCameraRenderer);

void WebCameraRenderer::Inject(DeviceCamera& camera, Services::Notifier& notifier) {
    _camera = camera;
    _notifier = &notifier;
    camera.FrameArrived.Add(this, [this](const DeviceCamera::Frame& frame) {
        if (_lease) ShowCameraPicture(*Object().Get<Image>(), *frame);
    });
    camera.Failed.Add(this, [this](const std::string& reason) {
        // The subscription outlasts the lease, so a failure while this view is disabled is not
        // reported to the user from here.
        if (!_lease) return;
        Log::Warning("{}", reason);
        Unavailable.Fire();
        _notifier->ShowMessage(FailureKeys::Camera);
    });
}

void WebCameraRenderer::OnEnabled() {
    Clear();
    _lease = _camera->Use();
}

void WebCameraRenderer::OnDisabled() {
    Clear();
    _lease.reset();
}

void WebCameraRenderer::Clear() const {
    const Ref<Image> image = Object().Get<Image>();
    image->SetTexture(nullptr);
    image->SetColor(Color::Clear);
}

} // namespace VRK::Views
