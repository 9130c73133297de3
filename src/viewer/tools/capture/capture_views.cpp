/*
 * Registers the two concrete previews as components, but not their common base.
 */
#include "viewer/tools/capture/capture_views.h"

#include "platform/scene/component_type.h"
#include "viewer/tools/video/video_player_base.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ScreenshotView);
VRK_REGISTER_COMPONENT(VideoView);

} // namespace VRK::Views
