/*
 * Brings an asset's details and then resumes the download kept in `AssetDetailsSignalSource`, with
 * one command firing the signal of the next. Known details go straight to processing; others are
 * requested first and read into the asset. The search reply is handled in a single step.
 */
#include "viewer/requests/request_commands.h"

#include "content/downloads/download_asset_command.h"
#include "content/popups/failure_keys.h"
#include "content/server/reply.h"

namespace VRK::Commands {

namespace {

bool HasDetails(const Models::ContentModel& content, int assetId) {
    const auto asset = content.GetAssetById(assetId);
    return asset && asset->AssetDetail;
}

} // namespace

void Module3dStartAssetDetailsCommand::Execute(const Module3dStartAssetDetailsCommandSignal& signal) {
    if (HasDetails(_content, signal.Id)) {
        _signals.Fire(Module3dProcessAssetDetailsCommandSignal{.Id = signal.Id});
    } else {
        _signals.Fire(Module3dDownloadAssetDetailsCommandSignal{.Id = signal.Id});
    }
}

void Module3dCreateAssetDetailsCommand::Execute(const Module3dCreateAssetDetailsCommandSignal& signal) {
    const auto asset = _content.GetAssetById(signal.Id);
    // An asset that the catalogue does not know is treated like a failed reply.
    if (asset && asset->ReadDetails(signal.Response)) {
        return _signals.Fire(Module3dProcessAssetDetailsCommandSignal{.Id = signal.Id});
    }

    // This copy keeps `download` valid after the slot is emptied.
    const AnySignal action = _content.AssetDetailsSignalSource;
    const auto* download = action.As<DownloadAssetCommandSignal>();
    // A failure for asset 4 must not end a download that waits for asset 7.
    if (!download || download->ID != signal.Id) return;
    _content.AssetDetailsSignalSource = {};
    download->AssetDownloaded(false, signal.Id, DownloadRequestState::Error, 0);
    _notifier.ShowMessage(FailureKeys::AssetDetails);
}

void Module3dProcessAssetDetailsCommand::Execute() {
    const auto* download = _content.AssetDetailsSignalSource.As<DownloadAssetCommandSignal>();
    if (download && HasDetails(_content, download->ID)) {
        // The slot is emptied before the signal runs, so the action is not resumed twice, and one
        // that is kept meanwhile is not lost.
        _signals.Fire(std::exchange(_content.AssetDetailsSignalSource, {}));
    }
}

void SearchAssetCommand::Execute(const SearchAssetCommandSignal& signal) {
    const auto ids = Server::ReadReply<std::vector<int>>(signal.Response);
    if (!ids) return _notifier.ShowMessage(FailureKeys::Search);
    signal.ClientAssetModels(
        _content.GetSearchAssetsByType(*ids, {signal.AssetTypes.begin(), signal.AssetTypes.end()}));
}

} // namespace VRK::Commands
