#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace VRK {

/// The service that knows the colliders, each from when it is enabled until it is disabled.
struct ColliderList {
    std::vector<Ref<Collider>> colliders;
};

} // namespace VRK
