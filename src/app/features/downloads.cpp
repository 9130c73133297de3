/*
 * Wires downloading and caching, from asset details to the progress sliders on tiles. Starting
 * uses one signal for every kind of tile, while cancelling is split between single and multiple
 * kinds.
 */
#include "app/features/features.h"
#include "content/downloads/download_commands.h"
#include "content/downloads/download_follower.h"
#include "content/downloads/download_model.h"
#include "content/downloads/slider_commands.h"
#include "content/launch/details_commands.h"
#include "core/signals/download_signals.h"
#include "home/thumbnails/thumbnail_commands.h"

namespace VRK::Core {

void InstallDownloads(GameInstaller& app) {
    app.Bind<DownloadModel, DownloadFollower, ThumbnailLoader>();

    app.Declare<DownloadToggleClickViewSignal>();

    app.On<SaveAssetInCacheCommandSignal, SaveAssetInCacheCommand>();
    app.On<SaveThumbnailInCacheCommandSignal, SaveThumbnailInCacheCommand>();
    app.On<SaveBackgroundInCacheCommandSignal, SaveBackgroundInCacheCommand>();
    app.On<StartAssetDetailsCommandSignal, StartAssetDetailsCommand>();
    app.On<DownloadAssetDetailsCommandSignal, DownloadAssetDetailsCommand>();
    app.On<CreateAssetDetailsCommandSignal, CreateAssetDetailsCommand>();
    app.On<ProcessAssetDetailsCommandSignal, ProcessAssetDetailsCommand>();
    // One start signal lists a show command for each of six tile kinds. A new kind with a slider
    // needs its show command here and a matching hide command in one of the cancel lists below.
    app.On<StartDownloadAssetCommandSignal, StartDownloadAssetCommand, ShowProgressSliderOnAssetViewCommand,
           ShowProgressSliderOnQuizAssetCommand, ShowProgressSliderOnPuzzleAssetCommand,
           ShowProgressSliderOnMultipleQuizAssetCommand, ShowProgressSliderOnMultiplePuzzleAssetCommand,
           ShowProgressSliderOnClassificationAssetCommand>();
    app.On<UpdateDownloadProgressCommandSignal, UpdateAssetDownloadProgressCommand>();
    // Covers plain assets, quizzes and puzzles, with one shared cancel command and three hide
    // commands.
    app.On<CancelDownloadProgressCommandSignal, CancelDownloadProgressCommand, HideProgressSliderOnAssetItemCommand,
           HideProgressSliderOnQuizAssetCommand, HideProgressSliderOnPuzzleAssetCommand>();
    // Covers the other three kinds. Each has its own cancel command, and all of these are listed
    // before the sliders are hidden.
    app.On<CancelMultipleDownloadProgressCommandSignal, CancelMultipleQuizDownloadProgressCommand,
           CancelMultiplePuzzleDownloadProgressCommand, CancelClassificationDownloadProgressCommand,
           HideProgressSliderOnMultipleQuizAssetCommand, HideProgressSliderOnMultiplePuzzleAssetCommand,
           HideProgressSliderOnClassificationAssetCommand>();
}

} // namespace VRK::Core
