/*
 * Registers the component types of the section's six tiles: the entry tile and one for each kind
 * of activity.
 */
#include "activities/section/section_views.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ActivityItemView);
VRK_REGISTER_COMPONENT(ActivityQuizView);
VRK_REGISTER_COMPONENT(ActivityPuzzleView);
VRK_REGISTER_COMPONENT(ActivityMultipleQuizView);
VRK_REGISTER_COMPONENT(ActivityMultiplePuzzlesView);
VRK_REGISTER_COMPONENT(ActivityClassificationView);

} // namespace VRK::Views
