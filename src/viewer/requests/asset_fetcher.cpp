/*
 * Runs a download by keeping its signal in the content model's `AssetDetailsSignalSource` and
 * asking for the asset's details. Once these are known, the kept signal is fired, and its callback
 * leads progress and the end back to the follower stored under the asset's id.
 */
#include "viewer/requests/asset_fetcher.h"

#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "viewer/requests/request_signals.h"

namespace VRK::Services {

using Commands::DownloadRequestState;

void AssetFetcher::Fetch(int assetId, Follower follower) {
    _followers[assetId] = std::move(follower);
    _content.AssetDetailsSignalSource =
        Commands::DownloadAssetCommandSignal{.ID = assetId, .AssetDownloaded = {this, &AssetFetcher::OnDownload}};
    // Comes last, because details that are already known can resume the download within this call,
    // and it then needs both the kept signal and the follower.
    _signals.Fire(Module3dStartAssetDetailsCommandSignal{.Id = assetId});
}

void AssetFetcher::Cancel(int assetId) {
    _followers.erase(assetId);
    const auto* waiting = _content.AssetDetailsSignalSource.As<Commands::DownloadAssetCommandSignal>();
    if (waiting && waiting->ID == assetId) {
        // Nothing has been downloaded yet, and a cancellation would delete a whole file from the cache.
        _content.AssetDetailsSignalSource = {};
    } else {
        _signals.Fire(CancelDownloadProgressCommandSignal{.Id = assetId});
    }
}

void AssetFetcher::OpenThroughCatalogue(int assetId, Models::ContentModel& content, const SignalBus& signals) {
    content.AssetDetailsSignalSource = AssetItemClickCommandSignal{.Id = assetId, .GradeId = -1};
    signals.Fire(StartAssetDetailsCommandSignal::ForAssets({assetId}));
}

void AssetFetcher::OnDownload(bool isDownloaded, int assetId, DownloadRequestState state, float progress) {
    const auto follower = _followers.find(assetId);
    // A cancelled download has no follower any more, so its late calls end here.
    if (follower == _followers.end()) return;
    if (state == DownloadRequestState::Processing) return follower->second.progressed(progress);

    if (state == DownloadRequestState::Error) _notifier.Report("Load Asset Error /: Error");
    if (state == DownloadRequestState::ConnectionTimedOut) {
        _notifier.Report("Download Asset Error /: Connection TimedOut");
    }
    // The follower leaves the map before it is called, so it may fetch the same asset again from
    // there.
    _followers.extract(follower).mapped().ended(isDownloaded);
}

} // namespace VRK::Services
