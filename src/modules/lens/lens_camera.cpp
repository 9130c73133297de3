/*
 * Answers hovering and taps on the lens, steers the orbit camera, turns the grid to suit the view
 * and shows what was tapped. The classes hold little themselves and meet in the data model behind
 * Data(), which keeps the camera, the click flag and the freeze countdown. A press opens a short
 * click window through a routine on RoutineHost, and a release counts as a tap only while that
 * window is open. ShowGrid chooses a direction from the camera's angles and RotationGrid applies
 * it.
 */
#include "modules/lens/lens_helpers.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Lens {

VRK_REGISTER_COMPONENT_NAMED(LensView, "Lens.LensView");

// The lens

void LensView::OnCreated() {
    _outline = Object().Find<Outline>();
}

void LensView::OnMouseEnter() {
    if (_outline) _outline->SetWidth(4);
}

void LensView::OnMouseExit() {
    if (_outline) _outline->SetWidth(0);
}

void LensView::OnMouseDown() {
    SelectedController::SetClick();
}

void LensView::OnMouseUp() {
    // A press held past the click window, as when the view is being turned, does not change the
    // target.
    if (Data().IsClick && !CameraController::CompareTarget(Object()))
        CameraController::SetTarget(Ref<SceneObject>(&Object()));
}

// The camera, the grid and what a tap shows

void CameraController::SetEnable(bool value) {
    if (Data().SmoothOrbitCamera) Data().SmoothOrbitCamera->SetEnabled(value);
}

void CameraController::SetTarget(const Ref<SceneObject>& target) {
    if (Data().SmoothOrbitCamera) Data().SmoothOrbitCamera->SetTarget(target);
}

bool CameraController::CompareTarget(const SceneObject& target) {
    // Without a camera nothing is the target, so the answer is false.
    return Data().SmoothOrbitCamera && Data().SmoothOrbitCamera->target.Get() == &target;
}

void CameraController::SetDefaultTarget() {
    SetTarget(Data().LensObject);
}

void CameraController::SetDefaultSettings() {
    auto& camera = Data().SmoothOrbitCamera;
    if (!camera) return;
    if (camera->yMinLimit != 0 || camera->yMaxLimit != 0 || camera->xMinLimit != 0 || camera->xMaxLimit != 0) {
        camera->yMinLimit = camera->yMaxLimit = camera->xMinLimit = camera->xMaxLimit = 0;
    }
}

void CameraController::FollowScreenShape() {
    DataModel& data = Data();
    if (!data.SmoothOrbitCamera || !data.MainCamera) return;
    const float aspect = data.MainCamera->Aspect();
    // The new aspect is stored before the early return, so the first call only records it and an
    // unchanged screen costs nothing more.
    const std::optional<float> before = std::exchange(data.ShownAspect, aspect);
    if (!before || *before == aspect) return;
    // The view's height is a fixed angle; its width is that times the aspect. What the shorter side shows grows with
    // the distance times the smaller of 1 and the aspect.
    SmoothOrbitCam& camera = *data.SmoothOrbitCamera;
    // Going from an aspect of 2 to 0.5 doubles the distance, 10 to 20, and going back halves it.
    // From 2 to 1.5 nothing moves, as height is the shorter side in both.
    camera.distance = std::clamp(camera.distance * std::min(1.0f, *before) / std::min(1.0f, aspect), camera.distanceMin,
                                 camera.distanceMax);
}

void CameraController::DontMoveCamera() {
    DataModel& data = Data();
    // Each call winds the countdown back to 0.2, so repeated calls prolong a running freeze
    // instead of starting another.
    data.CurentTimeLimitToMoveCamera = 0.2f;
    if (data.IsMoveCamera && data.RoutineHost) StartRoutine(data.RoutineHost, Freeze());
}

Routine CameraController::Freeze() {
    // False for as long as the freeze lasts; DontMoveCamera reads it to know whether one is
    // running.
    Data().IsMoveCamera = false;
    SetEnable(false);
    while (Data().CurentTimeLimitToMoveCamera > 0) {
        Data().CurentTimeLimitToMoveCamera -= 0.05f;
        co_await Seconds{0.05f};
    }
    LensController::SetActiveInputFocus(false);
    SetEnable(true);
    Data().IsMoveCamera = true;
}

Vector3 CameraController::EulerAngles360(Quaternion rotation) {
    Vector3 angles = ToEuler(rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // fmod keeps the sign, so a negative rest is lifted by a full turn: 750 becomes 30, and
        // -30 becomes 330. ShowGrid's ranges rely on this.
        angles[axis] = std::fmod(angles[axis], 360.0f);
        if (angles[axis] < 0) angles[axis] += 360;
    }
    return angles;
}

void CameraController::ShowGrid() {
    const DataModel& data = Data();
    // Both are in quarter turns, which RotationGrid multiplies by 90. These values serve when the
    // grid is not dynamic.
    Vector3 rotation{0, -1, 0}, numbers{0, 0, 0};
    if (data.DynamicGrid && data.SmoothOrbitCamera) {
        const Vector3 angles = EulerAngles360(data.SmoothOrbitCamera->Object().Rotation());
        const float pitch = angles.x, yaw = angles.y;
        // A steep view from above or below is settled first, whatever the yaw: pitch 60 with yaw
        // 100 ends here, while pitch 20 with yaw 100 goes to the next case.
        if ((pitch > 45 && pitch < 90) || (pitch > 270 && pitch < 315)) {
            rotation = {0, -1, 0};
            numbers = {0, 0, -1};
        } else if ((yaw > 45 && yaw < 135) || (yaw > 230 && yaw < 315)) {
            rotation = {0, 0, -1};
            numbers = {0, 0, 0};
        } else {
            rotation = {-1, 0, 0};
            numbers = {0, 1, 0};
        }
    }
    RotationGrid(rotation, numbers);
}

void CameraController::RotationGrid(Vector3 rotation, Vector3 rotationNumbers) {
    const DataModel& data = Data();
    if (!data.Grid) return;
    const Quaternion wanted = FromEuler(rotation * 90.0f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so a difference under about half a
    // degree counts as none.
    if (std::abs(glm::dot(data.Grid->Rotation(), wanted)) > 0.99999f) return;
    data.Grid->SetRotation(wanted);
    if (data.NumbersGrid) data.NumbersGrid->SetRotation(FromEuler(rotationNumbers * 90.0f));
}

void GridController::VisibilityGrid(bool value) {
    if (Data().Grid) Data().Grid->SetActive(value);
    if (Data().NumbersGrid) Data().NumbersGrid->SetActive(value);
}

void SelectedController::SetClick() {
    if (Data().RoutineHost) StartRoutine(Data().RoutineHost, Click());
}

Routine SelectedController::Click() {
    Data().IsClick = true;
    // The length of the click window: a release after 0.05 seconds is a tap, one after 0.3 is not.
    co_await Seconds{0.1f};
    Data().IsClick = false;
}

void SelectedController::SetColor(const SceneObject& object, Color color) {
    const auto renderer = object.Find<Renderer>();
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()->Has("_Color")) return;
    // The colour goes to the renderer's own material, so that other objects sharing the first one
    // keep theirs.
    renderer->OwnMaterial()->Set("_Color", color);
}

void OutlineController::ShowOutline(const Ref<Outline>& outline) {
    if (outline && Data().RoutineHost) StartRoutine(Data().RoutineHost, Blink(outline));
}

// The Ref is taken by value because the routine outlives the call that started it. It is tested
// again after each wait, as the outline may be gone by then.
Routine OutlineController::Blink(Ref<Outline> outline) {
    outline->SetWidth(10);
    while (outline && outline->Width() > 0) {
        outline->SetWidth(outline->Width() - 0.7f);
        co_await Seconds{0.1f};
    }
    // From 10 in steps of 0.7, the fifteenth step passes below 0 after about 1.5 seconds, so the
    // width is set to exactly 0.
    if (outline) outline->SetWidth(0);
}

} // namespace VRK::Lens
