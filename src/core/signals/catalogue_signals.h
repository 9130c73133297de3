#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/di/signal.h"

/// Fetching the catalogue and what belongs to it. A response is the text of a reply, not yet parsed.
namespace VRK::inline Signals {

struct CreateContentModelSignal : ISignal {
    std::string ContentResponse;
};

struct CreateMetaDataCommandSignal : ISignal {
    std::string MetaDataResponse;
};

struct CreateTeacherContentModelCommandSignal : ISignal {
    std::string ContentResponse;
};

/// The ids are by activity name.
struct GetActivityContentCommandSignal : ISignal {
    std::vector<std::pair<std::string, int>> ActivityIds;
};

struct CreateActivityContentCommandSignal : ISignal {
    std::string ActivityName;
    std::string ContentResponse;
};

struct GetClassificationDetailsCommandSignal : ISignal {
    int Id = 0;
};

struct CreateClassificationDetailsModelCommandSignal : ISignal {
    std::string ClassificationDetailsResponse;
};

struct GetTeacherContentCommandSignal : ISignal {};

} // namespace VRK::inline Signals
