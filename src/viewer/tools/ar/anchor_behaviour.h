#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace VRK {

/// Keeps the model in its container standing on a point of the floor, whatever its scale. The container's own floor, if
/// it has one, is kept level with the real one.
class AnchorBehaviour final : public Component {
public:
    void SetPoint(Vector3 point) { _point = point; }

    /// Takes hold of the model that is in the container now. A panorama is put around the point, not on it.
    void Hold(float scale, bool isPanorama);
    /// Puts the container back at the origin in its own size, where the next model and its labels can be built.
    void Release();

private:
    void OnLateUpdate() override;

    Vector3 _point;
    float _height = 0; ///< Of the container above the model's lowest point, at scale 1.

    VRK_COMPONENT(AnchorBehaviour, Component)
};

} // namespace VRK
