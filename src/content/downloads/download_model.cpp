/*
 * Holds the running downloads and the activities that wait for them, and fires an event for each
 * progress update and each end that goes through it. Ending a download drops its record first,
 * then aborts the request, and tells the listeners last.
 */
#include "content/downloads/download_model.h"

#include "platform/net/http_request.h"

namespace VRK::Models {

DownloadModel::Download DownloadModel::Find(int assetId) const {
    const auto found = std::ranges::find(_downloads, assetId, &DownloadAsset::Id);
    return found == _downloads.end() ? nullptr : *found;
}

std::optional<float> DownloadModel::ProgressOfAsset(int assetId) const {
    const Download download = Find(assetId);
    return download ? std::optional(download->Progress) : std::nullopt;
}

// Files no longer waited for count as complete, and those without a record as 0 percent. With two
// files, one stored and one at 50, 50 is missing and the result is 100 - 50 / 2 = 75.
std::optional<float> DownloadModel::ProgressOfActivity(int itemId) const {
    const auto waiting = MultipleAssetIdQueueToDownload.find(itemId);
    const auto fileCount = _fileCounts.find(itemId);
    if (waiting == MultipleAssetIdQueueToDownload.end() || fileCount == _fileCounts.end()) return std::nullopt;

    // Each file counts alike: their lengths become known one by one, and a sum of bytes would run backwards.
    float missing = 0;
    for (const int assetId : waiting->second) missing += 100 - ProgressOfAsset(assetId).value_or(0);
    return 100 - missing / static_cast<float>(fileCount->second);
}

void DownloadModel::UpdateProgress(int assetId, std::int64_t downloaded, std::int64_t length) {
    const Download download = Find(assetId);
    if (!download) return;
    download->Downloaded = downloaded;
    download->Length = length;
    // An unknown length gives 0 rather than a division by zero.
    download->Progress = length > 0 ? static_cast<float>(downloaded) / static_cast<float>(length) * 100 : 0;
    OnProgress.Fire(download);
}

void DownloadModel::End(int assetId, DownloadResult result) {
    const Download download = Find(assetId);
    if (!download) return;
    // Erased before the abort and the event, so that a callback which ends the same asset again
    // finds nothing, and a listener may start it anew.
    std::erase(_downloads, download);
    download->ItemRequest->Abort();
    OnEnded.Fire(download, result);
}

void DownloadModel::FailToStart(int assetId) const {
    if (IsDownloading(assetId)) return;
    // This record was never listed and has no ItemRequest, so listeners must check for null.
    OnEnded.Fire(std::make_shared<DownloadAsset>(DownloadAsset{.Id = assetId}), DownloadResult::Failed);
}

void DownloadModel::Reset() {
    // The list is emptied before the first abort, so that a callback from one finds no record to
    // end.
    for (const Download& download : std::exchange(_downloads, {})) download->ItemRequest->Abort();
    MultipleAssetIdQueueToDownload.clear();
    _fileCounts.clear();
}

void DownloadModel::Enqueue(int itemId, std::vector<int> assetIds) {
    const int count = static_cast<int>(assetIds.size());
    const bool isWaiting = MultipleAssetIdQueueToDownload.contains(itemId);
    // Keeps the larger count while the activity is waiting. Queued with four files and again with
    // the two still missing, it stays at four, and the progress does not fall back from 50 to 0.
    _fileCounts[itemId] = isWaiting ? std::max(count, _fileCounts[itemId]) : count;
    MultipleAssetIdQueueToDownload[itemId] = std::move(assetIds);
}

void DownloadModel::ShowOnTile(TileKind kind, int id, std::optional<float> percent) const {
    if (const auto tile = FindTile(kind, id)) tile->ShowProgress(percent);
}

} // namespace VRK::Models
