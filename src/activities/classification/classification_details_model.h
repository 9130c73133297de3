#pragma once

#include "content/server/records/activities.h"
#include "platform/base/event.h"

namespace VRK::Models {

/// The classification whose details were fetched last: its names, and the groups into which its models are sorted.
class ClassificationDetailsModel : public Server::Classification::ClassificationItem {
public:
    void Update(ClassificationItem details) {
        ClassificationItem::operator=(std::move(details));
        OnClassificationDetailsModelUpdated.Fire();
    }

    /// After every update, even one that changes nothing.
    Event<> OnClassificationDetailsModelUpdated;
};

} // namespace VRK::Models
