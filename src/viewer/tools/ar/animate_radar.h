#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace VRK {

/// Animates the "Radar" material of its object's renderer: the rim breathes, and the noise shimmers.
class AnimateRadar final : public Component {
private:
    void OnCreated() override;
    void OnUpdate() override;

    bool _animatingRim = false;
    float _rimMargin = 0;
    float _rimSpeed = 0;
    bool _animatingNoise = false;
    Vector2 _noiseSpeed;

    std::shared_ptr<Material> _material;

    VRK_COMPONENT(AnimateRadar, Component, _animatingRim, _rimMargin, _rimSpeed, _animatingNoise, _noiseSpeed)
};

} // namespace VRK
