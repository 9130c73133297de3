#include "modules/astronomy/data_keeper.h"

#include "platform/base/log.h"
#include "platform/scene/component_type.h"
#include "platform/scene/task.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(DataKeeper, "Astronomy.DataKeeper");

Ref<DataKeeper> DataKeeper::Instance() {
    return InstanceSlot<DataKeeper>();
}

void DataKeeper::OnCreated() {
    TakeSlot(this);
    // Reading it took the module's first frame tens of milliseconds: it is read beside the frames.
    RunInBackground(
        this, [file = ResourceFolder() / skyFile] { return SkyData::Load(file); },
        [this](Outcome<SkyData>& data) {
            if (data) {
                celestialBodyDB = data.Take();
            } else {
                Log::Error("The sky's data cannot be read: {}", data.Reason());
            }
            isSkyRead = true;
        });
}

void DataKeeper::OnDestroyed() {
    LeaveSlot(this);
}

} // namespace VRK::Astronomic
