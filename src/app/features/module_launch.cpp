#include "app/features/features.h"
#include "core/signals/module_signals.h"

namespace VRK::Core {

void InstallModuleLaunch(GameInstaller& app) {
    app.On<StartModuleAssetContentCommandSignal>();
    app.On<StartMultipleModuleAssetContentCommandSignal>();
    app.On<StartImageRecognitionModuleCommandSignal>();
    app.On<StartDrawingToolModuleCommandSignal>();
    app.On<StartUserContentViewerModuleCommandSignal>();
    app.On<RunModuleCommandSignal>();
    app.On<StartModuleAgainAfterContentDownloadedCommandSignal>();
    app.On<StartMultipleModuleAgainAfterContentDownloadedCommandSignal>();
}

} // namespace VRK::Core
