#include "content/downloads/download_commands.h"

#include "platform/net/http_request.h"

namespace VRK::Commands {

using Models::DownloadResult;

void StartDownloadAssetCommand::Execute(const StartDownloadAssetCommandSignal& signal) {
    const int id = signal.Id;
    if (_downloads.IsDownloading(id)) return;
    const auto asset = _content.GetAssetById(id);
    if (!asset || !asset->File()) return _downloads.FailToStart(id);

    const std::string& address = asset->File()->FileUrl;
    // Written to the disk as it comes: a model held whole in memory on its way there raised the viewer's peak.
    const auto request = _server.DownloadAsset(id, address, _cache.NewIncomingFile(),
                                               {this, [this, id] { _downloads.End(id, DownloadResult::Failed); }});
    _downloads.Add(
        {.Id = id, .Version = asset->Asset->Version, .Name = Url(address).LastSegment(), .ItemRequest = request});
    request->Send();
}

void SaveAssetInCacheCommand::Execute(const SaveAssetInCacheCommandSignal& signal) {
    const auto download = _downloads.Find(signal.Id);
    if (!download) return; // What it left in the cache's incoming folder goes at the next start.
    const Callback<bool> written{this, [this, download](bool isStored) { OnWritten(download, isStored); }};
    const Path file = _cache.GetPathToAsset(download->Id, download->Version);
    if (!signal.DownloadedFile.empty()) return _cache.Keep(signal.DownloadedFile, file, written);
    if (!signal.DataResponse || signal.DataResponse->empty()) return _downloads.End(signal.Id, DownloadResult::Failed);
    _cache.Store(file, signal.DataResponse, written);
}

void SaveAssetInCacheCommand::OnWritten(const Models::DownloadModel::Download& download, bool isStored) {
    const auto listed = _downloads.Find(download->Id);
    if (listed == download) {
        _downloads.End(download->Id, isStored ? DownloadResult::Stored : DownloadResult::Failed);
    } else if (!listed && isStored) {
        // It was cancelled while it was being written.
        _cache.DeleteAsset(download->Id, download->Version);
    }
}

void CancelDownloadProgressCommand::Execute(const CancelDownloadProgressCommandSignal& signal) {
    _downloads.End(signal.Id, DownloadResult::Cancelled);
    if (const auto asset = _content.GetAssetById(signal.Id)) _cache.DeleteAsset(signal.Id, asset->Asset->Version);
}

} // namespace VRK::Commands
