#pragma once

#include "server/library/model_outline.h"
#include "server/library/records.h"

namespace VRK::Serving {

/// The room that the viewer's label takes in the longest of its languages, in the units of the model.
Vector2 LabelSize(const LabelRecord& label);

/// The middle of each label. Those that have no position of their own stand left and right of the model as seen from
/// the front, as near to the height of their parts as they can without overlapping.
std::vector<Vector3> PlaceLabels(const std::vector<LabelRecord>& labels, const ModelOutline& model);

} // namespace VRK::Serving
