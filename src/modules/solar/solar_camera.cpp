/*
 * Steers the orbit camera of the solar system: what it looks at, how near and far it may go, and
 * when input may move it. The functions fetch the shared data model and the view's current camera
 * on each call, because ResetCameraSystem can replace that camera. The functions that hold
 * something still clear a flag and load a time limit. CountDownWindows, given the seconds of a
 * frame, runs the limits down and raises the flags again. FreePan works apart from these holds and
 * drags the pan target after the pointer.
 */
#include "modules/solar/solar_controllers.h"
#include "platform/input/input.h"

namespace VRK::SolarSystem {

namespace CameraController {

// Requests outside the limits are brought to the nearest one, so distanceMin and distanceMax must
// be up to date before the call.
void SetDistance(float distance) {
    if (const auto camera = View()->CameraSystem())
        camera->distance = Clamp(distance, camera->distanceMin, camera->distanceMax);
}

/// A fresh orbit camera in place of the current one, which keeps only its settings.
Ref<SmoothOrbitCam> ResetCameraSystem() {
    const Ref<SmoothOrbitCam> old = View()->CameraSystem();
    if (!old) return nullptr;
    // The new component joins the same scene object while the old one still exists, since every
    // setting below is read from the old one.
    const Ref<SmoothOrbitCam> fresh = old->Object().Add<SmoothOrbitCam>();
    fresh->orbitKey = old->orbitKey;
    fresh->panKey = old->panKey;
    fresh->zoomSpeed = old->zoomSpeed;
    // During a hold the old camera's speeds are 0 and the real ones wait in HeldOrbitSpeeds.
    // Copying the zeros would lose the user's orbit speeds.
    fresh->xSpeed = old->IsEnabled() && Data().IsMoveCamera ? old->xSpeed : Data().HeldOrbitSpeeds.x;
    fresh->ySpeed = old->IsEnabled() && Data().IsMoveCamera ? old->ySpeed : Data().HeldOrbitSpeeds.y;
    fresh->distanceMax = old->distanceMax;
    fresh->distance = old->distance;
    fresh->LimitPan = old->LimitPan;
    fresh->enablePanning = old->enablePanning;
    fresh->isBlockUserInputOnStart = old->isBlockUserInputOnStart;
    fresh->UiBlocksInteraction = old->UiBlocksInteraction;
    fresh->smoothTime = old->smoothTime;
    fresh->EnableGroundHovering = false;
    fresh->xMinLimit = fresh->xMaxLimit = 0;
    fresh->yMinLimit = -89;
    fresh->yMaxLimit = 89;
    SmoothOrbitCam::BlockUserInput(old->isBlockUserInputOnStart);
    old->Destroy();
    // The old component is destroyed by now, so the model must be given the fresh one before
    // anyone reads it again.
    Data().CameraSystem = fresh;
    return fresh;
}

void ChangeTargetCamera(const Ref<SceneObject>& target) {
    const Ref<SmoothOrbitCam> camera = ResetCameraSystem();
    // A null target still costs the old camera: the replacement has been made, but its target and
    // distanceMin are not set here.
    if (!camera || !target) return;
    camera->target = target;
    // The near limit grows with the body: a scale of 2 and a factor of 1.5 keep the camera at
    // least 3 away.
    camera->distanceMin = target->LocalScale().x * Data().valueDistanceMin;
}

void ChangeCameraZoomSettings() {
    const auto camera = View()->CameraSystem();
    if (!camera) return;
    // Everything follows from this one length. If it is 100, the far limit is 150, the zoom speed
    // 0.5 and the distance to the sun 50. The far limit is set first because SetDistance clamps to
    // it.
    const float x = Data().SizeWorld * SizeRegion * 10;
    camera->distanceMax = 1.5f * x;
    camera->zoomSpeed = x / 200;
    if (camera->target && camera->target == Data().Sun.SceneObject) SetDistance(0.5f * x);
}

void DontChangeSizeLineOrbit() {
    Data().curentTimeLimitToChangeLine = Data().timeLimit;
    Data().isChangeSizeLineOrbit = false;
}

// Works on isMoveCamera and its own timer, which are separate from the IsMoveCamera that
// DontOrbitingCamera clears. The two names differ only in their first letter.
void DontMoveCamera() {
    Data().curentTimeLimitToMoveCamera = Data().timeLimit;
    Data().isMoveCamera = false;
}

/// Holds the camera still for a moment while the keys zoom it.
void DontOrbitingCamera() {
    DataModel& data = Data();
    // Renewed before the early return, so each further call during a hold prolongs it. The speeds
    // are saved by the first call only, as a second save would store zeros.
    data.CurrentTimeLimitToMoveCamera = data.timeLimit;
    const auto camera = View()->CameraSystem();
    if (!data.IsMoveCamera || !camera) return;
    data.IsMoveCamera = false;
    data.HeldOrbitSpeeds = {camera->xSpeed, camera->ySpeed};
    camera->EnableOrbiting = false;
    camera->xSpeed = camera->ySpeed = 0;
}

void SetDefaultPosition() {
    const Ref<SolarSystemView> view = View();
    const auto camera = view->CameraSystem();
    if (!camera) return;
    camera->target = nullptr;
    camera->Object().SetPosition(Data().DefaultCameraPosition);
    camera->Object().SetRotation(Data().DefaultCameraRotation);
    // The defaults are handed over before ResetValues, here and in ShowAllSolarSystem, with the
    // rotation as Euler angles that match the one just set on the object.
    camera->SetDefaultValue(camera->distance, {}, ToEuler(Data().DefaultCameraRotation));
    camera->ResetValues();
    DontChangeSizeLineOrbit();
    PlanetaryOrbitController::SetDefaultStyle();
}

void ShowAllSolarSystem() {
    const Ref<SolarSystemView> view = View();
    const auto camera = view->CameraSystem();
    if (!camera || !view->TargetCamera) return;
    const DataModel& data = Data();
    camera->target = nullptr;
    view->TargetCamera->SetPosition(data.DefaultTargetEntirePosition);
    camera->Object().SetPosition(data.DefaultCameraEntirePosition);
    camera->Object().SetRotation(FromEuler(data.DefaultCameraEntireRotation));
    camera->SetDefaultValue(camera->distanceMax, {}, data.DefaultCameraEntireRotation);
    camera->ResetValues();
    camera->target = view->TargetCamera;
    // The distance takes the far limit in force on entry, the same one given to SetDefaultValue
    // above. Only then does the limit become 150.
    camera->distance = camera->distanceMax;
    camera->distanceMax = 150;
}

} // namespace CameraController

void SolarSystemView::ZoomToSelectPlanet() {
    const auto camera = CameraSystem();
    if (!camera || !camera->target) return;
    camera->distanceMin = camera->target->LocalScale().x * Data().valueDistanceMin;
    // A request for 0 is clamped up to the near limit just computed, which brings the camera as
    // close as this body allows.
    CameraController::SetDistance(0);
}

// The frame

void SolarSystemView::CountDownWindows(float seconds) {
    DataModel& data = Data();
    // Each window's flag comes back once its time has run out.
    const auto runsOut = [seconds](float& remaining) {
        remaining -= seconds;
        return remaining <= 0;
    };
    // The flag is tested first, so a timer runs only while its flag is down. A limit of 2 seconds
    // with frames of 0.5 lasts four frames.
    if (!data.isMoveCamera && runsOut(data.curentTimeLimitToMoveCamera)) data.isMoveCamera = true;
    if (!data.isChangeSizeLineOrbit && runsOut(data.curentTimeLimitToChangeLine)) data.isChangeSizeLineOrbit = true;
    if (!data.IsMoveCamera) {
        const auto camera = CameraSystem();
        if (runsOut(data.CurrentTimeLimitToMoveCamera)) {
            data.IsMoveCamera = true;
            if (camera) {
                camera->xSpeed = data.HeldOrbitSpeeds.x;
                camera->ySpeed = data.HeldOrbitSpeeds.y;
                camera->EnableOrbiting = true;
            }
        } else if (camera) {
            // Repeated on every frame of the hold, because a camera made by ResetCameraSystem in
            // the meantime starts with the real speeds.
            camera->xSpeed = camera->ySpeed = 0;
            camera->EnableOrbiting = false;
        }
    }
}

void SolarSystemView::FreePan(float seconds) {
    DataModel& data = Data();
    const Input& input = Service<Input>();
    const auto camera = CameraSystem();
    if (!data.IsFreeCameraMode || !Camera || !TargetCamera || !camera) return;
    const bool isHeld = input.IsHeld(Key::MouseRight);
    if (!isHeld && input.Touches().size() != 2) {
        data.IsPanHeld = false;
        return;
    }
    const Vector2 pointer = input.MousePosition();
    // The first frame of a press records the target's screen depth and its offset from the
    // pointer, so that grabbing causes no jump. With the target at 5 and the pointer at 3 the
    // offset is 2, and a pointer moved to 4 asks for 6.
    if (!isHeld || !data.IsPanHeld) {
        data.IsPanHeld = isHeld;
        data.PanScreenPoint = Camera->WorldToScreenPoint(TargetCamera->Position());
        data.PanOffset = TargetCamera->Position() - Camera->ScreenToWorldPoint({pointer, data.PanScreenPoint.z});
    }
    const Vector3 goal = Camera->ScreenToWorldPoint({pointer, data.PanScreenPoint.z}) + data.PanOffset;
    if (TargetCamera->Position() == goal) {
        if (camera->target != TargetCamera) camera->target = TargetCamera;
    } else {
        // Covers a share of the remaining way equal to the frame's seconds, so 0.02 moves it by 2
        // percent. The clamp stops a frame longer than a second from overshooting.
        TargetCamera->SetPosition(Lerp(TargetCamera->Position(), goal, Clamp01(seconds)));
    }
}

} // namespace VRK::SolarSystem
