#pragma once

#include "platform/scene/component.h"

namespace VRK {

/// Turns its object clockwise in real time, as a spinner does.
class Spin : public Component {
private:
    void OnUpdate() override;

    float _speed = 360; ///< Degrees a second.

    VRK_COMPONENT(Spin, Component, _speed)
};

} // namespace VRK
