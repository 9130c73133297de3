/*
 * Lets a caller follow one asset's file until it is in the cache. A cached file is answered within
 * Execute; otherwise the caller's report is kept by asset id, and the download model's events
 * drive it until the end event removes it.
 */
#include "content/downloads/download_asset_command.h"

#include "core/signals/download_signals.h"
#include "platform/net/http_request.h"

namespace VRK::Commands {

DownloadAssetCommand::DownloadAssetCommand(Models::ContentModel& content, Models::DownloadModel& downloads,
                                           Services::ICacheService& cache, SignalBus& signals)
    : _content(content), _downloads(downloads), _cache(cache), _signals(signals) {
    downloads.OnProgress.Add(this, &DownloadAssetCommand::OnProgress);
    downloads.OnEnded.Add(this, &DownloadAssetCommand::OnEnded);
}

void DownloadAssetCommand::Execute(const DownloadAssetCommandSignal& signal) {
    const int id = signal.ID;
    const auto asset = _content.GetAssetById(id);
    if (asset && _cache.IsAssetExistsAndDeleteOldVersion(id, asset->Asset->Version)) {
        return signal.AssetDownloaded(true, id, DownloadRequestState::Finished, 100);
    }

    // Stored before the check below, so that a download already running is followed too. A second
    // request for the same asset replaces the first one's report.
    _followers[id] = signal.AssetDownloaded;
    if (_downloads.IsDownloading(id)) return;
    // Set before the signal is fired, so that its handlers find what the details are wanted for.
    _content.AssetDetailsSignalSource = StartDownloadAssetCommandSignal{.Id = id};
    _signals.Fire(StartAssetDetailsCommandSignal::ForAssets({id}));
}

void DownloadAssetCommand::OnProgress(const Models::DownloadModel::Download& download) const {
    const auto follower = _followers.find(download->Id);
    if (follower == _followers.end()) return;
    follower->second(false, download->Id, DownloadRequestState::Processing, download->Progress);
}

void DownloadAssetCommand::OnEnded(const Models::DownloadModel::Download& download, Models::DownloadResult result) {
    // Taken out before it is called, so that a report which asks for the same asset again does not
    // have its new entry removed here.
    const auto follower = _followers.extract(download->Id);
    if (!follower) return;
    const auto& report = follower.mapped();
    if (result == Models::DownloadResult::Stored)
        return report(true, download->Id, DownloadRequestState::Finished, 100);

    const auto& request = download->ItemRequest;
    // A download that failed to start has no request, and ends as a plain Error.
    const bool isTimedOut = request && request->GetState() == HttpRequest::State::ConnectionTimedOut;
    report(false, download->Id, isTimedOut ? DownloadRequestState::ConnectionTimedOut : DownloadRequestState::Error,
           download->Progress);
}

} // namespace VRK::Commands
