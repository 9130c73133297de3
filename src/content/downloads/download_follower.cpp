/*
 * Turns the download model's two events into what the user sees. Progress goes to the tiles of the
 * asset and of the activities that wait for it. An end is sorted by its result: a stored file
 * shortens the queues and may start the waiting module, a failed one gives up the activities that
 * need it, and a cancelled one ends their wait. The queue in the model is shared state, and
 * handlers here change it while they walk over activities, so they walk over copied ids.
 */
#include "content/downloads/download_follower.h"

#include "content/popups/failure_keys.h"
#include "core/signals/module_signals.h"
#include "platform/di/signal_bus.h"

namespace VRK::Services {

using Models::DownloadResult;
using Models::TileKind;

// No download event reaches this class before this has run.
void DownloadFollower::Initialize() {
    _downloads.OnProgress.Add(this, &DownloadFollower::OnProgress);
    _downloads.OnEnded.Add(this, &DownloadFollower::OnEnded);
}

void DownloadFollower::OnProgress(const Download& download) const {
    ShowOnAssetTiles(download->Id, download->Progress);
    for (const int itemId : ActivitiesWaitingFor(download->Id)) ShowOnActivityTiles(itemId);
}

void DownloadFollower::OnEnded(const Download& download, DownloadResult result) {
    // The model has already dropped the record when this runs, so looking it up by id finds
    // nothing.
    ShowOnAssetTiles(download->Id, std::nullopt);
    switch (result) {
        case DownloadResult::Stored: return OnStored(download->Id);
        case DownloadResult::Failed: return OnFailed(download->Id);
        case DownloadResult::Cancelled:
            // The activities stop waiting, but their other files go on downloading, unlike after a
            // failure.
            for (const int itemId : ActivitiesWaitingFor(download->Id)) Dequeue(itemId);
    }
}

void DownloadFollower::OnStored(int assetId) {
    bool isSelectedActivityReady = false;
    for (const int itemId : ActivitiesWaitingFor(assetId)) {
        std::vector<int>& waiting = _downloads.MultipleAssetIdQueueToDownload[itemId];
        // If activity 5 waits for 7 and 9, storing 7 leaves 9 in the queue and the activity goes
        // on waiting; storing 9 empties it and ends the wait.
        std::erase(waiting, assetId);
        if (!waiting.empty()) continue;
        Dequeue(itemId);
        isSelectedActivityReady |= itemId == SelectedActivityId();
    }

    // While details are awaited, the overlay is up for what the user chose after this selection.
    if (!_downloads.IsPopupProgressVisible || !_content.MultipleAssetDetailsIds.empty()) return;
    // The activity comes first: if the file completes the selected activity, the signal for a
    // single asset is not fired as well.
    if (isSelectedActivityReady) {
        _signals.Fire(StartMultipleModuleAgainAfterContentDownloadedCommandSignal{});
    } else if (assetId == SelectedAssetId()) {
        _signals.Fire(StartModuleAgainAfterContentDownloadedCommandSignal{});
    }
}

void DownloadFollower::OnFailed(int assetId) {
    SwitchToggleOff(assetId);
    // An activity cannot start without the file, and its other files would each fail with a message of their own.
    for (const int itemId : ActivitiesWaitingFor(assetId)) {
        // Dequeued before its files are cancelled, because each End comes back into OnEnded. If
        // activities 5 and 6 both wait for 7 and 9 and 7 fails, cancelling 9 for activity 5
        // already dequeues 6, and the loop then gets an empty list for 6.
        for (const int other : Dequeue(itemId)) {
            _downloads.End(other, DownloadResult::Cancelled);
            SwitchToggleOff(other);
        }
    }

    const auto selectedAsset = SelectedAssetId();
    const auto selectedActivity = SelectedActivityId();
    // The overlay stays while the selection still has something to wait for. An activity at 0
    // percent counts, since the test is whether there is a progress, not its value.
    const bool isWaitingForOther = !_content.MultipleAssetDetailsIds.empty() ||
                                   (selectedAsset && _downloads.IsDownloading(*selectedAsset)) ||
                                   (selectedActivity && _downloads.ProgressOfActivity(*selectedActivity));
    if (!isWaitingForOther) _notifier.HideOverlay();
    _notifier.ShowMessage(FailureKeys::Download);
}

std::vector<int> DownloadFollower::Dequeue(int itemId) {
    // Taken out before the tiles are updated, so that they are given no percentage. An activity
    // that is not queued gives an empty list.
    auto entry = _downloads.MultipleAssetIdQueueToDownload.extract(itemId);
    ShowOnActivityTiles(itemId);
    return entry ? std::move(entry.mapped()) : std::vector<int>{};
}

// Returns ids by value, so that callers may erase queue entries while they loop.
std::vector<int> DownloadFollower::ActivitiesWaitingFor(int assetId) const {
    std::vector<int> itemIds;
    for (const auto& [itemId, assetIds] : _downloads.MultipleAssetIdQueueToDownload) {
        if (std::ranges::count(assetIds, assetId) > 0) itemIds.push_back(itemId);
    }
    return itemIds;
}

std::optional<int> DownloadFollower::SelectedAssetId() const {
    const auto selected = _content.SelectedAsset();
    return selected && selected->Asset ? std::optional(selected->Asset->Id) : std::nullopt;
}

std::optional<int> DownloadFollower::SelectedActivityId() const {
    const auto selected = _content.SelectedAsset();
    const auto activity = selected ? selected->SelectedMultipleActivity() : nullptr;
    return activity ? std::optional(activity->itemId) : std::nullopt;
}

void DownloadFollower::ShowOnAssetTiles(int assetId, std::optional<float> percent) const {
    // The same asset may have a tile of several kinds; a kind without a tile is skipped.
    for (const TileKind kind : {TileKind::Asset, TileKind::Quiz, TileKind::Puzzle}) {
        _downloads.ShowOnTile(kind, assetId, percent);
    }
}

void DownloadFollower::ShowOnActivityTiles(int itemId) const {
    for (const TileKind kind : {TileKind::MultipleQuiz, TileKind::MultiplePuzzle, TileKind::Classification}) {
        _downloads.ShowOnTile(kind, itemId, _downloads.ProgressOfActivity(itemId));
    }
}

void DownloadFollower::SwitchToggleOff(int assetId) const {
    if (const auto tile = _downloads.FindTile(TileKind::Asset, assetId)) tile->SetDownloadStatus(false, true);
}

} // namespace VRK::Services
