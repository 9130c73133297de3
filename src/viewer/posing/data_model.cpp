/*
 * Hands out the shared posing data as a service, and switches a layer's orbit camera and its input
 * together.
 */
#include "viewer/posing/data_model.h"

#include "platform/scene/runtime.h"

namespace VRK::IK {

DataModel& DataModel::Get() {
    return Service<DataModel>();
}

void CameraController::SetEnable(bool value, int layer) {
    // For an unknown layer `[]` inserts an empty view, which the checks below then pass over.
    const DataModel::View& view = DataModel::Get().Views[layer];
    if (view.OrbitCam) view.OrbitCam->SetEnabled(value);
    if (view.ViewportInput) view.ViewportInput->SetEnabled(value);
}

} // namespace VRK::IK
