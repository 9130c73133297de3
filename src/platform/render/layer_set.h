#pragma once

#include "platform/scene/scene_object.h"
#include "platform/serial/fwd.h"

namespace VRK {

/// A layer mask as a component's field. In a scene it is a list of layers: `[0, 9]`.
struct LayerSet {
    LayerMask mask = Layers::All;
};

void Read(const Value& value, LayerSet& out, const Reader&);

} // namespace VRK
