#include "modules/astronomy/data_keeper.h"

#include "platform/scene/component_type.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(DataKeeper, "Astronomy.DataKeeper");

Ref<DataKeeper> DataKeeper::Instance() {
    return InstanceSlot<DataKeeper>();
}

void DataKeeper::OnCreated() {
    TakeSlot(this);
    celestialBodyDB = SkyData::Load(ResourceFolder() / skyFile);
}

void DataKeeper::OnDestroyed() {
    LeaveSlot(this);
}

} // namespace VRK::Astronomic
