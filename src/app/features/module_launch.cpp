/*
 * Binds the launcher, the model history and the language view model, and ties the signals that
 * start modules to their commands. Starting again after a download has signals of its own, apart
 * from the first start. The drawing tool keeps its bindings together in the middle, with a console
 * that exists from the start.
 */
#include "app/console/drawing_tool_console.h"
#include "app/features/features.h"
#include "content/launch/module_commands.h"
#include "content/launch/module_launcher.h"
#include "core/signals/module_signals.h"
#include "modules/drawing/drawing_tool.h"
#include "modules/drawing/scene_frame_manager.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/related/content_3d_model_history.h"
#include "viewer/tools/recognition/start_image_recognition_module_command.h"

namespace VRK::Core {

void InstallModuleLaunch(GameInstaller& app) {
    app.Bind<ModuleLauncher, Content3DModelHistory>();
    app.Bindings.Bind<ContentViewModel>().As<ILayerLanguages>();

    app.On<StartModuleAssetContentCommandSignal, StartModuleAssetContentCommand>();
    app.On<StartMultipleModuleAssetContentCommandSignal, StartMultipleModuleAssetContentCommand>();
    app.On<StartImageRecognitionModuleCommandSignal, StartImageRecognitionModuleCommand>();
    // The drawing tool, which no screen opens: the developer console does.
    app.Bindings.BindNewComponent<DrawingTool::SceneFrameManager>().NonLazy();
    app.Bind<DrawingTool::DrawingToolOrigin>();
    app.Bindings.Bind<DrawingToolConsole>().NonLazy();
    app.On<StartDrawingToolModuleCommandSignal, DrawingTool::StartDrawingToolModuleCommand>();
    app.On<StartUserContentViewerModuleCommandSignal, StartUserContentViewerModuleCommand>();
    app.On<RunModuleCommandSignal, RunModuleCommand>();
    // After a download these two signals are bound straight to StartModuleCommand and
    // StartMultipleModuleCommand, rather than to the asset content commands above.
    app.On<StartModuleAgainAfterContentDownloadedCommandSignal, StartModuleCommand>();
    app.On<StartMultipleModuleAgainAfterContentDownloadedCommandSignal, StartMultipleModuleCommand>();
}

} // namespace VRK::Core
