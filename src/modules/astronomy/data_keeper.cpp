#include "modules/astronomy/data_keeper.h"

#include "platform/scene/component_type.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(DataKeeper, "Astronomy.DataKeeper");

Ref<DataKeeper> DataKeeper::Instance() {
    return InstanceSlot<DataKeeper>();
}

void DataKeeper::OnCreated() {
    TakeSlot(this);
    // Reading it took the first frame of each opening tens of milliseconds; the resources do not change. Read beside
    // the frames instead, the sky would show empty until it came.
    static std::map<Path, SkyData> read;
    const Path file = ResourceFolder() / skyFile;
    auto found = read.find(file);
    if (found == read.end()) found = read.emplace(file, SkyData::Load(file)).first;
    celestialBodyDB = found->second;
}

void DataKeeper::OnDestroyed() {
    LeaveSlot(this);
}

} // namespace VRK::Astronomic
