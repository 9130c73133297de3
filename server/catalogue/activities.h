#pragma once

#include "content/server/records/activities.h"
#include "server/library/library.h"

namespace VRK::Serving {

class Shelf;

/// The groups "Quiz", "Puzzle" and "Classification". The client needs all three, empty or not. A quiz or a puzzle asks
/// only for the labels whose parts the modules find in the models as the shelf serves them, and one that is left with
/// nothing to ask is not listed: no activity that is listed ends before it begins.
std::vector<Server::ActivityModel> ListActivities(const Library& library, const Shelf& shelf);

Server::Classification::ClassificationItem DetailsOf(const ClassificationRecord& classification,
                                                     const Library& library);

} // namespace VRK::Serving
