/*
 * Each device picture that arrives while a lease is held goes to a background task that works out
 * where it was taken from, and the result comes back with that same picture to be shown and to
 * move this object. One examination runs at a time, and pictures that arrive meanwhile are
 * dropped. Tracking adds the world's layers to the camera's culling mask or takes them out, and
 * hit tests answer only while it is on.
 */
#include "platform/vision/board_tracker.h"

#include "platform/scene/component_type.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"
#include "platform/vision/camera_picture.h"

namespace VRK {

VRK_REGISTER_COMPONENT(BoardTracker);

namespace {

/// In seconds: a blurred picture or a passing hand must not make the world flicker.
constexpr double Grace = 0.5;
constexpr float FarthestHit = 20;

} // namespace

void BoardTracker::OnCreated() {
    _camera = Object().Get<Camera>();
    // Read before the first SetTracking, which narrows the mask; a later copy would lack the
    // world's layers.
    _worldLayers = _camera->CullingMask();
    SetTracking(false);

    DeviceCamera& device = Service<DeviceCamera>();
    device.FrameArrived.Add(this, &BoardTracker::Examine);
    device.Failed.Add(this, [this](const std::string& reason) {
        SetTracking(false);
        if (_lease) Failed.Fire(reason);
    });
}

void BoardTracker::OnEnabled() {
    _lease = Service<DeviceCamera>().Use();
}

void BoardTracker::OnUpdate() {
    if (!_picture->GetTexture()) return;

    // The view must take in just as much as the part of the picture that covers it.
    const Vector2Int size = _picture->GetTexture()->Size();
    // A 1280x720 picture at an aspect of 2 shows min(720, 640) = 640 rows, and at 0.5 it shows all
    // 720.
    const float shownHeight = std::min(static_cast<float>(size.y), static_cast<float>(size.x) / _camera->Aspect());
    _camera->SetFieldOfView(2 * glm::degrees(std::atan(shownHeight / 2 / DeviceCamera::FocalLength(size))));
}

std::optional<Vector3> BoardTracker::HitTest(Vector2 screenPoint) const {
    if (!_isTracking) return std::nullopt;
    const Ray ray = _camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane{}.Raycast(ray);
    if (!distance || *distance > FarthestHit) return std::nullopt;
    return ray.At(*distance);
}

void BoardTracker::Examine(const DeviceCamera::Frame& frame) {
    if (!_lease || _isExamining) return;
    _hasStarted = true;
    _isExamining = true;
    RunInBackground(
        this, [frame] { return IVision::Load().Locate(*frame, DeviceCamera::FocalLength(frame->Size())); },
        [this, frame](Outcome<std::optional<Viewpoint>>& viewpoint) {
            // Cleared before Take, which throws if the task failed; left set, it would block every
            // later picture.
            _isExamining = false;
            Show(*frame, viewpoint.Take());
        });
}

void BoardTracker::Show(const Picture& frame, const std::optional<Viewpoint>& viewpoint) {
    // A picture is shown only with its own viewpoint, or the world would slide over it.
    ShowCameraPicture(*_picture, frame);
    if (viewpoint) {
        Object().SetPosition(viewpoint->position);
        Object().SetRotation(LookRotation(viewpoint->forward, viewpoint->up));
        _lastSeen = Time::RealNow();
        SetTracking(true);
    } else if (Time::RealNow() - _lastSeen > Grace) {
        // A board missed for 0.3 seconds keeps its last pose, since the grace is 0.5.
        SetTracking(false);
    }
}

void BoardTracker::SetTracking(bool isTracking) {
    _isTracking = isTracking;
    _camera->SetCullingMask(Layers::MaskOf(_picture->Object().Layer()) | (isTracking ? _worldLayers : 0));
    if (_whileLost) _whileLost->SetActive(!isTracking);
}

} // namespace VRK
