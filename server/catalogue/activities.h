#pragma once

#include "content/server/records/activities.h"
#include "server/library/library.h"

namespace VRK::Serving {

/// The groups "Quiz", "Puzzle" and "Classification". The client needs all three, empty or not.
std::vector<Server::ActivityModel> ListActivities(const Library& library);

Server::Classification::ClassificationItem DetailsOf(const ClassificationRecord& classification,
                                                     const Library& library);

} // namespace VRK::Serving
