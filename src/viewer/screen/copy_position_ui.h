#pragma once

#include "platform/scene/scene_object.h"

namespace VRK::Views {

/// Each time it is enabled, moves another object to where its own is.
class CopyPositionUI : public Component {
public:
    Ref<SceneObject> copyPositionTo;
    Vector3 displace;

private:
    void OnEnabled() override;

    VRK_COMPONENT(CopyPositionUI, Component, copyPositionTo, displace)
};

} // namespace VRK::Views
