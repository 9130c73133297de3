#pragma once

#include "platform/base/ref.h"
#include "platform/scene/runtime.h"

namespace VRK {

namespace Detail {
template <class T>
struct InstanceHolder {
    Ref<T> instance;
};
} // namespace Detail

/// The one `T` that code without injection can reach. It belongs to the runtime, so no application inherits another's.
template <class T>
Ref<T>& InstanceSlot() {
    return Service<Detail::InstanceHolder<T>>().instance;
}

} // namespace VRK
