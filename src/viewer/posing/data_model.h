#pragma once

#include <map>

#include "platform/base/event.h"
#include "viewer/camera/smooth_orbit_cam_viewport_input.h"

namespace VRK::IK {

/// What all posed models share. The views are told apart by render layer.
struct DataModel {
    struct View {
        Ref<Camera> MainCamera;
        Ref<SmoothOrbitCam> OrbitCam;
        Ref<SmoothOrbitCamViewportInput> ViewportInput;
    };

    static DataModel& Get();

    /// The camera through which handles on that layer are dragged.
    Ref<Camera> CameraOf(int layer) {
        return TrackerCamera && TrackerCamera->IsActiveAndEnabled() ? TrackerCamera : Views[layer].MainCamera;
    }

    std::map<int, View> Views;
    /// The camera of augmented reality, which takes the place of the others while it runs.
    Ref<Camera> TrackerCamera;
    Event<> UpdateMeshColliderAction;
    Event<bool, int> IsRelocatorActivatedAction;
};

namespace CameraController {
/// Stops or restarts the orbit camera of a layer.
void SetEnable(bool value, int layer);
} // namespace CameraController

} // namespace VRK::IK
