/*
 * Turns a list of layer numbers into a mask that replaces the earlier one; an empty list selects
 * no layer.
 */
#include "platform/render/layer_set.h"

#include "platform/serial/value.h"

namespace VRK {

void Read(const Value& value, LayerSet& out, const Reader&) {
    out.mask = 0;
    for (const Value& item : value.Items()) {
        const long long layer = item.AsInteger();
        if (layer < 0 || layer > 31) item.Fail("a layer is in 0..31");
        out.mask |= Layers::MaskOf(static_cast<int>(layer));
    }
}

} // namespace VRK
