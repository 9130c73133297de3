#pragma once

#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK {

/// Among several viewports, lets an orbit camera run only from a press or a turn of the wheel in its own.
class SmoothOrbitCamViewportInput : public Component {
public:
    /// For a camera that shares the screen only at times.
    static void Confine(SmoothOrbitCam& orbitCam, bool isConfined);

    /// By default the one on this object.
    Ref<SmoothOrbitCam> smoothOrbitCam;
    /// By default the first on or below this object.
    Ref<Camera> cameraViewport;

private:
    void OnStart() override;
    void OnUpdate() override;

    VRK_COMPONENT(SmoothOrbitCamViewportInput, Component, smoothOrbitCam, cameraViewport)
};

} // namespace VRK
