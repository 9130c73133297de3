/*
 * Decides, at each press of the left or right mouse button or turn of the wheel, whether the orbit
 * camera runs, by comparing the camera under the pointer with its own. Between those moments the
 * last decision stands.
 */
#include "viewer/camera/smooth_orbit_cam_viewport_input.h"

#include "core/util/mouse_extension.h"
#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(SmoothOrbitCamViewportInput);

void SmoothOrbitCamViewportInput::Confine(SmoothOrbitCam& orbitCam, bool isConfined) {
    orbitCam.Object().GetOrAdd<SmoothOrbitCamViewportInput>()->SetEnabled(isConfined);
    // An earlier press elsewhere may have left the orbit camera off, and once unconfined nothing
    // here would switch it on again.
    orbitCam.SetEnabled(true);
}

void SmoothOrbitCamViewportInput::OnStart() {
    if (!smoothOrbitCam) smoothOrbitCam = Object().Find<SmoothOrbitCam>();
    if (!cameraViewport) cameraViewport = Object().FindInChildren<Camera>(Inactive::Include);
}

void SmoothOrbitCamViewportInput::OnUpdate() {
    const Input& input = Service<Input>();
    if (!input.WasPressed(Key::MouseLeft) && !input.WasPressed(Key::MouseRight) && input.WheelDelta() == Vector2{})
        return;

    const Ref<Camera> pointed = MouseExtension::GetDepthCameraForMousePosition(Layers::UI);
    // A press over no camera changes nothing, so the viewport used last keeps its control.
    if (pointed && cameraViewport && smoothOrbitCam && smoothOrbitCam->interactable) {
        smoothOrbitCam->SetEnabled(pointed == cameraViewport);
    }
}

} // namespace VRK
