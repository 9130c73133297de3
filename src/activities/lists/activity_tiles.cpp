/*
 * Registers the component types of the tiles in the five activity lists, and holds no other code.
 */
#include "activities/lists/activity_tiles.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(QuizAssetView);
VRK_REGISTER_COMPONENT(PuzzleAssetItemView);
VRK_REGISTER_COMPONENT(MultipleQuizAssetItemView);
VRK_REGISTER_COMPONENT(MultiplePuzzleAssetItemView);
VRK_REGISTER_COMPONENT(ClassificationAssetItemView);

} // namespace VRK::Views
