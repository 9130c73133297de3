#include "modules/astronomy/data_keeper.h"

#include "core/services/instance_slot.h"
#include "platform/scene/component_type.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(DataKeeper, "Astronomy.DataKeeper");

Ref<DataKeeper> DataKeeper::Instance() {
    return InstanceSlot<DataKeeper>();
}

void DataKeeper::OnCreated() {
    if (Ref<DataKeeper>& slot = InstanceSlot<DataKeeper>(); !slot) slot = this;
    celestialBodyDB = SkyData::Load(ResourceFolder() / skyFile);
}

void DataKeeper::OnDestroyed() {
    if (Ref<DataKeeper>& slot = InstanceSlot<DataKeeper>(); slot.Get() == this) slot = nullptr;
}

} // namespace VRK::Astronomic
