#include "app/features/features.h"
#include "core/signals/download_signals.h"

namespace VRK::Core {

void InstallDownloads(GameInstaller& app) {
    app.Declare<DownloadToggleClickViewSignal>();

    app.On<SaveAssetInCacheCommandSignal>();
    app.On<SaveThumbnailInCacheCommandSignal>();
    app.On<SaveBackgroundInCacheCommandSignal>();
    app.On<StartAssetDetailsCommandSignal>();
    app.On<DownloadAssetDetailsCommandSignal>();
    app.On<CreateAssetDetailsCommandSignal>();
    app.On<ProcessAssetDetailsCommandSignal>();
    app.On<StartDownloadAssetCommandSignal>();
    app.On<UpdateDownloadProgressCommandSignal>();
    app.On<CancelDownloadProgressCommandSignal>();
    app.On<CancelMultipleDownloadProgressCommandSignal>();
}

} // namespace VRK::Core
