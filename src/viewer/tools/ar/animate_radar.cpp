/*
 * Drives two shader values of the radar's material in each frame, the rim from the running time
 * and the noise from the frame's length, each behind its own switch.
 */
#include "viewer/tools/ar/animate_radar.h"

#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK {

VRK_REGISTER_COMPONENT(AnimateRadar);

void AnimateRadar::OnCreated() {
    _material = Object().Get<Renderer>()->OwnMaterial();
}

void AnimateRadar::OnUpdate() {
    if (_animatingRim) {
        const float falloff = _material->GetFloat("_RimFalloff");
        const float reach = falloff * _rimMargin;
        // A triangle wave between 0 and `reach`. With a falloff of 2 and a margin of 0.5, `reach`
        // is 1: a repeated value of 0, 0.5, 1 and 1.5 gives a rim of 0, 0.5, 1 and 0.5.
        const float rim =
            reach - std::abs(Repeat(static_cast<float>(Time::Now()) * falloff * _rimSpeed, 2 * reach) - reach);
        _material->Set("_animateRimWidth", -(rim + _material->GetFloat("_RimWidth")) / 2);
    }
    // The offset is not summed up over frames, so it stays small and varies with the frame time
    // instead of scrolling.
    if (_animatingNoise) _material->Set("_NoiseMap_ST", Vector4(1, 1, _noiseSpeed * Time::Delta()));
}

} // namespace VRK
