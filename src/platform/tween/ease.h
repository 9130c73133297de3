#pragma once

#include "platform/serial/record.h"

namespace VRK {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutExpo,
    OutBack
};
VRK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutExpo,
         OutBack)

/// How far a motion has come when `time`, in 0..1, has passed. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float time);

} // namespace VRK
