/*
 * Throws for `Ref`, which keeps its pointer after the target's death to tell the two cases apart.
 */
#include "platform/base/ref.h"

#include "platform/base/error.h"

namespace VRK::Detail {

void ThrowDeadRef(bool wasSet) {
    throw Error("Used a reference {}", wasSet ? "to something destroyed" : "that is not set");
}

} // namespace VRK::Detail
