/*
 * Gathers keys and pointer gestures into a yaw and pitch velocity, a goal distance and a pan, and
 * places the rig from them in `OnLateUpdate`. The rig stands back from the target along its own
 * forward axis, at a shown distance that glides after `distance`, while the pan moves only a child
 * that carries the camera. Resets copy a stored pose into these live values: `_reset` is the pose
 * of the current focus, `_default` the one that `ResetFocus` goes back to. The input blocks are
 * one shared service, not a state of each rig.
 */
#include "viewer/camera/smooth_orbit_cam.h"

#include "core/util/scene_object_extension.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/events/event_system.h"

namespace VRK {

namespace {

constexpr float ReferenceFrameRate = 60;
constexpr float KeyTurnGain = 0.04f;
constexpr float KeyZoomStep = 0.05f;
constexpr float AutoZoomMargin = 2.14f;
constexpr float FocusMargin = 1.5f;
/// Motion this near its goal stops, so that a camera at rest gives frames that need not be drawn.
constexpr float Stillness = 1e-3f;

struct InputBlocks {
    bool pointer = false;
    bool keys = false;
};

// The length of this frame in frames of the reference rate: 2 at 30 frames a second, 0.5 at 120.
float ReferenceFrames() {
    return Time::Delta() * ReferenceFrameRate;
}

// Each reference frame closes `rate` / 60 of the gap, and the power applies that for the real
// length of the frame. At a rate of 2 and 30 frames a second, (29/30)² or about 93% of the gap is
// left. A rate of 60 or more arrives in one step.
template <class T>
T Glide(T value, T goal, float rate) {
    const T next = Lerp(goal, value, std::pow(1 - Clamp01(rate / ReferenceFrameRate), ReferenceFrames()));
    return glm::distance(next, goal) < Stillness ? goal : next;
}

float Limit(float angle, float min, float max) {
    return min == 0 && max == 0 ? angle : Clamp(angle, min, max);
}

} // namespace

VRK_REGISTER_COMPONENT(SmoothOrbitCam);

void SmoothOrbitCam::BlockUserInput(bool isBlock) {
    Service<InputBlocks>().pointer = isBlock;
}

void SmoothOrbitCam::BlockUserKeyInput(bool isBlock) {
    Service<InputBlocks>().keys = isBlock;
}

void SmoothOrbitCam::Zoom(float value) {
    if (!enableZooming) return;
    const Ref<Camera> camera = ZoomedCamera();
    if (!camera) {
        distance = ClampDistance(distance - value);
        return;
    }
    // A unit of distance narrows the view by a tenth of its widest.
    const float degrees = camera->FieldOfView() - value * *_widestFieldOfView / 10;
    // With a widest field of 60 degrees, a value of 0.5 takes off 3 degrees.
    camera->SetFieldOfView(Clamp(degrees, NarrowestFieldOfView(), *_widestFieldOfView));
}

Ref<Camera> SmoothOrbitCam::ZoomedCamera() const {
    return _widestFieldOfView ? GetMyCamera() : nullptr;
}

float SmoothOrbitCam::NarrowestFieldOfView() const {
    // Keeps the lower bound of the clamp in `Zoom` from passing the upper one: a camera that
    // starts at 15 degrees with a `fieldOfViewMin` of 20 gets 15 for both, and its field stays as
    // it is.
    return std::min(fieldOfViewMin, _widestFieldOfView.value_or(fieldOfViewMin));
}

void SmoothOrbitCam::ZoomByFieldOfView(bool isOn) {
    const Ref<Camera> camera = GetMyCamera();
    // The full field comes back before it is read again below; otherwise switching this on twice
    // would take a narrowed field for the widest.
    if (_widestFieldOfView && camera) camera->SetFieldOfView(*_widestFieldOfView);
    _widestFieldOfView.reset();
    if (isOn && camera) _widestFieldOfView = camera->FieldOfView();
}

void SmoothOrbitCam::SetDefaultValue(float defaultDistance, Vector3 offset, Vector3 angles) {
    _reset = _default = {defaultDistance, offset, angles};
}

void SmoothOrbitCam::ResetMainValues() {
    // Without this, speed left from an earlier drag would turn the camera away from the reset
    // pose. The angles then take effect in the next `Turn`, while distance and pan glide back.
    _velocity = _pan = {};
    if (const Ref<Camera> camera = ZoomedCamera()) camera->SetFieldOfView(*_widestFieldOfView);
    distance = _reset.distance;
    _yaw = _reset.angles.y;
    _pitch = DeltaAngle(0, _reset.angles.x); // A look upwards reads as 350, which the limits would take for downwards.
}

void SmoothOrbitCam::ResetValues() {
    ResetMainValues();
    _offset = _reset.offset;
}

void SmoothOrbitCam::ResetFocus() {
    // Must come before `ResetValues`, which reads `_reset`; a focus on a part has replaced it.
    _reset = _default;
    ResetTarget();
    ResetValues();
}

void SmoothOrbitCam::AutoZoomOnTarget(bool applyNewZoomDistance, bool fastCrop) {
    if (!target) return;
    SetEnabled(true);

    const float fitted = FittedDistance(SceneObjectExtension::GetBounds(*target), AutoZoomMargin);
    if (fastCrop || applyNewZoomDistance) _reset = {fitted, _default.offset, _default.angles};
    if (fastCrop) {
        SceneObject& eye = GetMyCamera()->Object();
        eye.SetPosition({Vector2(eye.Position()), -fitted});
    } else if (applyNewZoomDistance) {
        ResetTarget();
        ResetMainValues();
    } else {
        // The reset pose is left alone here, so the next reset gives up this distance.
        distance = fitted;
    }
}

void SmoothOrbitCam::FocusModel() {
    if (target) FocusModel(SceneObjectExtension::GetBounds(*target));
}

void SmoothOrbitCam::FocusModel(const Bounds& bounds) {
    // Goes first, because it would overwrite the fitted distance, and because the fit reads the
    // field of view that it may restore.
    ResetFocus();
    SetZoomDistance(FittedDistance(bounds, FocusMargin));
}

void SmoothOrbitCam::Focus(const Ref<SceneObject>& part, const Bounds& bounds, Vector3 direction) {
    target = part;
    const Vector3 size = bounds.Size() * part->WorldScale();
    // The longest edge decides: a part of 2 by 1 by 1 at scale 2 is 4 long and is seen from 6, if
    // the limits allow. Only `_reset` changes, so `ResetFocus` still finds the way back to the
    // whole model.
    _reset = {.distance = ClampDistance(FocusMargin * std::max({size.x, size.y, size.z})),
              .offset = part->Rotation() * (bounds.Center() * part->WorldScale()),
              .angles = ToEuler(LookRotation(direction))};
    ResetValues();
}

float SmoothOrbitCam::DistanceToSee(std::span<const Vector3> points) const {
    const Ref<Camera> camera = GetMyCamera();
    if (!camera || !target || points.empty()) return distance;
    constexpr float Margin = 0.92f;
    const float upwards = std::tan(Radians(camera->FieldOfView() / 2)) * Margin;
    const float sideways = upwards * camera->Aspect();
    const Quaternion toView = glm::inverse(camera->Object().Rotation());
    float needed = 0;
    for (const Vector3& point : points) {
        // In the camera's axes from the target, which the camera is at `distance` in front of.
        const Vector3 seen = toView * (point - target->Position());
        // At distance d a point lies d + z in front of the camera and is in view while |x| is at
        // most (d + z) * `sideways`, which is solved here for d. With a `sideways` of 0.92, a
        // point at x 1.84 and z 1 needs 1.84 / 0.92 - 1 = 1.
        needed = std::max({needed, std::abs(seen.x) / sideways - seen.z, std::abs(seen.y) / upwards - seen.z});
    }
    return ClampDistance(needed);
}

float SmoothOrbitCam::FittedDistance(const Bounds& bounds, float margin) const {
    const Ref<Camera> camera = GetMyCamera();
    const float slack = 2 * std::tan(Radians(camera->FieldOfView() / 2));
    // The width counts as the height that it takes up at this aspect: 6 wide at an aspect of 2
    // counts as 3.
    const float height = slack + std::max(bounds.Size().y, bounds.Size().x / camera->Aspect());
    return ClampDistance(height / 2 * margin);
}

void SmoothOrbitCam::OnStart() {
    _defaultTarget = target;
    _rotation = Object().Rotation();
    _shownDistance = distance;
    // Kept because `AvoidColliders` overwrites `yMinLimit` while the camera runs.
    _configuredMinPitch = yMinLimit;
    if (const Ref<Camera> camera = GetMyCamera()) _panned = camera->Object();

    SetDefaultValue(distance, {}, Object().EulerAngles());
    ResetValues();
    BlockUserInput(isBlockUserInputOnStart);
}

void SmoothOrbitCam::OnUpdate() {
    if (!interactable || Service<InputBlocks>().keys) return;

    const OrbitKeys keys = OrbitKeys::Read();
    // A held key is scaled by the frame's length, to push equally hard at any rate. Pointer motion
    // in `Follow` is not, since it is already the way covered in the frame.
    _velocity += keys.turn * Vector2(xSpeed, ySpeed) * KeyTurnGain * ReferenceFrames();
    if (keys.zoomIn != 0) Zoom(keys.zoomIn * zoomSpeed * KeyZoomStep * ReferenceFrames());
    if (keys.reset) ResetValues();
}

void SmoothOrbitCam::OnLateUpdate() {
    // Motion is noted even while the rig rests, so that a camera stopped halfway does not stay
    // marked as moving.
    if (!interactable || !target) return NoteMotion();

    Follow(OrbitGesture::Read(InputSelection, orbitKey, panKey));
    Turn();
    // Runs before the new place is set, so its casts start from where the rig stood after the last
    // frame.
    AvoidColliders();

    _shownDistance = Glide(_shownDistance, distance, smoothTime);
    Object().SetRotation(_rotation);
    Object().SetPosition(target->Position() + _offset + Vector3(xOffset, yOffset, 0) -
                         _rotation * Axis::Forward * _shownDistance);
    Pan();
    NoteMotion();
}

void SmoothOrbitCam::OnDisabled() {
    // No later update would clear the mark once the component is off.
    if (const Ref<Camera> camera = GetMyCamera()) camera->SetMoving(false);
}

void SmoothOrbitCam::Follow(const OrbitGesture& gesture) {
    const bool isOverUi = Service<EventSystem>().IsPointerOverUi();
    if (gesture.wheel != 0 && !isOverUi) Zoom(gesture.wheel * zoomSpeed);

    const Input& input = Service<Input>();
    // Noted before the return below, so that a press made during a block is also remembered, and a
    // drag keeps the answer from where it began.
    if (input.WasPressed(orbitKey) || input.WasPressed(panKey)) _isPressOnUi = isOverUi;
    if (Service<InputBlocks>().pointer || (UiBlocksInteraction && _isPressOnUi)) return;

    _velocity += gesture.turn * Vector2(limitToXAxis ? 0 : xSpeed, limitToYAxis ? 0 : ySpeed);
    if (useable && enablePanning) _pan += gesture.pan * panSpeed * (gesture.isTouch ? panSpeed : 1);
    if (enableZooming && gesture.spread != 0) {
        // Only the sign of the spread counts, not its size. With the defaults the rate is 1 * 2 /
        // 10 = 0.2, so each reference frame of pinching closes 1/300 of the gap to the limit.
        const float rate = zoomSpeed * smoothTime / 10;
        if (const Ref<Camera> camera = ZoomedCamera()) {
            const float goal = gesture.spread > 0 ? NarrowestFieldOfView() : *_widestFieldOfView;
            camera->SetFieldOfView(Glide(camera->FieldOfView(), goal, rate));
        } else {
            distance = Glide(distance, gesture.spread > 0 ? distanceMin : distanceMax, rate);
        }
    }
}

void SmoothOrbitCam::Turn() {
    // Each frame of the reference rate turns by the velocity and then slows it. This is the sum over a frame of ours.
    const float slowing = Clamp01(smoothTime / ReferenceFrameRate);
    // With a `smoothTime` of 2, two reference frames give 1 + 29/30, about 1.97 times the
    // velocity. Without slowing the formula would divide by zero, and the sum is just the number
    // of frames.
    const Vector2 turn =
        _velocity * (slowing > 0 ? (1 - std::pow(1 - slowing, ReferenceFrames())) / slowing : ReferenceFrames());

    // The slowing in the next line pulls against this, so the yaw velocity settles between zero
    // and `orbitingSpeed`.
    if (enableAutomaticOrbiting) _velocity.x = Glide(_velocity.x, orbitingSpeed, smoothTime);
    _velocity = Glide(_velocity, Vector2{}, smoothTime);
    _yaw = Limit(_yaw + turn.x, xMinLimit, xMaxLimit);
    // Subtracted because a smaller pitch looks further up.
    _pitch = Limit(_pitch - turn.y, yMinLimit, yMaxLimit);
    if (useable && EnableOrbiting) _rotation = FromEuler({_pitch, _yaw, 0});
}

void SmoothOrbitCam::AvoidColliders() {
    if (const auto hit = NoObjectsBetween ? Physics::Linecast(target->Position(), Object().Position()) : std::nullopt) {
        distance = Glide(distance, std::max(distance - hit->distance, distanceMin), smoothTime / 2);
    }
    if (const auto ground = EnableGroundHovering ? Physics::Raycast({Object().Position(), -Axis::Up}) : std::nullopt) {
        // Near the ground the present pitch becomes the lower limit, so the camera can rise but
        // not sink further. Higher up, the limit noted in `OnStart` returns, over any value set
        // since.
        yMinLimit = ground->distance < GroundHoverDistance ? _pitch : _configuredMinPitch;
    }
}

void SmoothOrbitCam::NoteMotion() {
    const Ref<Camera> camera = GetMyCamera();
    if (!camera) return;
    const Matrix4& pose = camera->Object().LocalToWorld();
    // An exact comparison works because `Glide` lands on its goal. It must follow `Pan`, which
    // also moves the camera. The first call counts as motion, as no pose equals the zero matrix.
    camera->SetMoving(pose != _lastPose);
    _lastPose = pose;
}

void SmoothOrbitCam::Pan() {
    // A camera on the rig's own object cannot pan, since `OnLateUpdate` sets that object's
    // position anew.
    if (!_panned || _panned == Object() || !useable || !enablePanning) return;

    // The camera moves against the drag, so the picture goes with it, and further the greater the
    // distance: a pan of 1 at distance 5 leads to -0.5.
    Vector3 position = Glide(_panned->LocalPosition(), Vector3(-_pan * distance / 10.0f, 0), smoothTime * 1.5f);
    if (LimitPan) {
        position.x = Clamp(position.x, PanLimitsLeftRight.x, PanLimitsLeftRight.y);
        position.y = Clamp(position.y, PanLimitsUpDown.x, PanLimitsUpDown.y);
    }
    _panned->SetLocalPosition(position);
}

} // namespace VRK
