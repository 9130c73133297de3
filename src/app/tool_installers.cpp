/*
 * Each function binds the view found in its scene and the mediator for it; the video one serves
 * both the 2D and the 3D video scene.
 */
#include "app/tool_installers.h"

#include "platform/di/container.h"
#include "viewer/tools/user_content/user_content_viewer_mediator.h"
#include "viewer/tools/video/video_player_mediator.h"

namespace VRK::Core {

void VideoPlayerInstaller(Container& container) {
    container.BindFromScene<Views::VideoPlayerBase>();
    container.Bind<Modules::Model3D::VideoPlayerMediator>();
}

void UserContentViewerInstaller(Container& container) {
    container.BindFromScene<Modules::UserContentViewer::UserContentView>();
    container.Bind<Modules::UserContentViewer::UserContentViewerMediator>();
}

} // namespace VRK::Core
