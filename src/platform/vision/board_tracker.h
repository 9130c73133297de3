#pragma once

#include "platform/render/camera.h"
#include "platform/ui/graphics/image.h"
#include "platform/vision/device_camera.h"

namespace VRK {

/// Makes its object's `Camera` see the world as the device's camera sees the marker board, over that camera's picture.
/// While the board is out of sight, only the picture is drawn.
class BoardTracker final : public Component {
public:
    /// The device's camera has delivered a picture.
    bool HasStarted() const { return _hasStarted; }
    /// The board is in sight, or was a moment ago.
    bool IsTracking() const { return _isTracking; }
    /// The point of the board's plane under a screen point; none without tracking, or too near the horizon.
    std::optional<Vector3> HitTest(Vector2 screenPoint) const;

    const Ref<Camera>& GetCamera() const { return _camera; }

    /// As `DeviceCamera::Failed`.
    Event<std::string> Failed;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _lease.reset(); }
    void OnUpdate() override;

    void Examine(const DeviceCamera::Frame& frame);
    void Show(const Picture& frame, const std::optional<Viewpoint>& viewpoint);
    void SetTracking(bool isTracking);

    Ref<Image> _picture;         ///< Fills the camera's view, on a layer of its own.
    Ref<SceneObject> _whileLost; ///< Shown while the board is out of sight. May be missing.

    Ref<Camera> _camera;
    LayerMask _worldLayers = 0;
    DeviceCamera::Lease _lease;
    double _lastSeen = 0;
    bool _hasStarted = false;
    bool _isExamining = false;
    bool _isTracking = false;

    VRK_COMPONENT(BoardTracker, Component, _picture, _whileLost)
};

} // namespace VRK
