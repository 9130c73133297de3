#pragma once

#include "modules/framework/model/model_controller_base.h"

namespace VRK::Module::Core::Model {

/// How a part of a silhouette copy is drawn in one of its states. `ZTest` 4 draws it only where it is not behind other
/// geometry, 8 through it.
struct SilhouetteLook {
    VRK::Color Color;
    /// Used in place of `Color` on a background too near it.
    VRK::Color InvertColor;
    float Inside = 0;
    float Rim = 0;
    int ZTest = 4;
};

/// Whether a colour is too near the background to stand out from it.
bool IsNearBackground(Color color, Color background);

/// Gives every material of the part the look, in its other colour on a background too near the first.
void ApplySilhouette(const ModelPartViewBase& part, const SilhouetteLook& look, Color background);

} // namespace VRK::Module::Core::Model
