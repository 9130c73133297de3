#pragma once

#include <optional>
#include <span>

#include "platform/render/camera.h"
#include "viewer/camera/orbit_input.h"

namespace VRK {

/// The camera rig of every 3D view: it keeps its object on a sphere around `target`, and turns pointer and keys into
/// smoothed motion. The camera is on that object or, for panning to work, on a child.
///
/// Speeds are given per frame at 60 frames a second, and feel the same at any rate. Angles are degrees. The defaults
/// leave it deaf, so a scene sets at least `orbitKey` and `isBlockUserInputOnStart`.
class SmoothOrbitCam : public Component {
public:
    Ref<Camera> GetMyCamera() const { return Object().FindInChildren<Camera>(Inactive::Include); }

    void SetTarget(Ref<SceneObject> selectTarget) { target = std::move(selectTarget); }
    void ResetTarget() { target = _defaultTarget; }
    /// Moves nearer by `value`, within the limits.
    void Zoom(float value);
    /// Also for later resets.
    void SetZoomDistance(float value) { distance = _reset.distance = value; }

    /// Sets the pose that resets return to, and that they return to again after a focus.
    void SetDefaultValue(float defaultDistance, Vector3 offset, Vector3 angles);
    /// Returns to the reset pose's distance and angles, and undoes the pan.
    void ResetMainValues();
    /// Also to its offset from the target.
    void ResetValues();
    /// Returns to the default target and pose.
    void ResetFocus();

    /// As a turn of the wheel by `notches` over the 3D view does, for a surface over it that takes the wheel itself.
    void ZoomByWheel(float notches) { Zoom(notches * OrbitGesture::WheelGainPerNotch * zoomSpeed); }
    /// Fits the target into the viewport. `applyNewZoomDistance` makes that the reset distance and resets the angles;
    /// `fastCrop` does so by moving the camera at once.
    void AutoZoomOnTarget(bool applyNewZoomDistance, bool fastCrop = false);
    /// The least distance from the target, turned as the camera is now, at which all these points of the world are
    /// in view with a margin; within the distance's bounds.
    float DistanceToSee(std::span<const Vector3> points) const;
    /// Returns to the default target and pose, fitted tightly to the target or to `bounds`.
    void FocusModel();
    void FocusModel(const Bounds& bounds);
    /// Looks at one part along `direction`. `bounds` are in the part's own space.
    void Focus(const Ref<SceneObject>& part, const Bounds& bounds, Vector3 direction);

    /// These hold for every orbit camera. The wheel zooms even while the pointer is blocked.
    static void BlockUserInput(bool isBlock);
    static void BlockUserKeyInput(bool isBlock);
    static void OnBlockUser() { BlockUserInput(true); }
    static void OnUnblockUser() { BlockUserInput(false); }

    /// While false it neither listens nor moves.
    bool interactable = true;
    Ref<SceneObject> target;
    /// While false it neither turns nor pans.
    bool useable = true;
    /// How fast motion dies away and goals are reached, per second.
    float smoothTime = 2;
    InputType InputSelection = InputType::AUTOMATIC;
    /// For a drag that begins on the UI. One that only passes over a label goes on.
    bool UiBlocksInteraction = false;
    bool isBlockUserInputOnStart = true;

    bool EnableOrbiting = true;
    Key orbitKey = Key::None;
    float xSpeed = 10;
    float ySpeed = 10;
    /// The pointer leaves the yaw (X) or the pitch (Y) alone.
    bool limitToXAxis = false;
    bool limitToYAxis = false;
    /// Of yaw and pitch. A pair of zeros is no limit.
    float xMinLimit = -360;
    float xMaxLimit = 360;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    bool enableAutomaticOrbiting = false;
    float orbitingSpeed = 1;

    bool enableZooming = true;
    /// A view from inside, as of a 360-degree picture, which no distance brings nearer: zooming narrows the camera's
    /// field of view instead, down to `fieldOfViewMin` from the one that it had when this was set.
    void ZoomByFieldOfView(bool isOn);
    float fieldOfViewMin = 20;
    /// The distance that it glides to.
    float distance = 5;
    float distanceMin = 3;
    float distanceMax = 15;
    float zoomSpeed = 1;

    bool enablePanning = false;
    Key panKey = Key::None;
    float panSpeed = 1;
    bool LimitPan = false;
    Vector2 PanLimitsLeftRight;
    Vector2 PanLimitsUpDown;
    /// Added to the rig's place in the world.
    float xOffset = 0;
    float yOffset = 0;

    /// Moves in when a collider comes between it and the target.
    bool NoObjectsBetween = false;
    /// Pitches no lower while it is within `GroundHoverDistance` above a collider.
    bool EnableGroundHovering = true;
    float GroundHoverDistance = 5;

private:
    struct Pose {
        float distance = 0;
        Vector3 offset;
        Vector3 angles;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

    void Follow(const OrbitGesture& gesture);
    void Turn();
    void AvoidColliders();
    void Pan();
    /// Tells the camera whether it moved in this frame, so that a moving one draws drafts.
    void NoteMotion();
    float ClampDistance(float value) const { return Clamp(value, distanceMin, distanceMax); }
    /// The camera whose field of view zooming narrows; none where zooming moves the camera.
    Ref<Camera> ZoomedCamera() const;
    float NarrowestFieldOfView() const;
    float FittedDistance(const Bounds& bounds, float margin) const;

    Pose _reset;
    Pose _default;
    Ref<SceneObject> _defaultTarget;
    Ref<SceneObject> _panned;
    Vector3 _offset;
    Quaternion _rotation;
    float _yaw = 0;
    float _pitch = 0;
    float _shownDistance = 0;
    float _configuredMinPitch = 0;
    Vector2 _velocity;
    Vector2 _pan;
    Matrix4 _lastPose{0};
    bool _isPressOnUi = false;
    /// The field of view that zooming by it starts from, and that a reset returns to; none while zooming moves.
    std::optional<float> _widestFieldOfView;

    VRK_COMPONENT(SmoothOrbitCam, Component, interactable, target, useable, smoothTime, InputSelection,
                  UiBlocksInteraction, isBlockUserInputOnStart, EnableOrbiting, orbitKey, xSpeed, ySpeed, limitToXAxis,
                  limitToYAxis, xMinLimit, xMaxLimit, yMinLimit, yMaxLimit, enableAutomaticOrbiting, orbitingSpeed,
                  enableZooming, distance, distanceMin, distanceMax, zoomSpeed, enablePanning, panKey, panSpeed,
                  LimitPan, PanLimitsLeftRight, PanLimitsUpDown, xOffset, yOffset, NoObjectsBetween,
                  EnableGroundHovering, GroundHoverDistance)
};

} // namespace VRK
