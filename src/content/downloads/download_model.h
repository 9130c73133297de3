#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/downloads/download_tile.h"
#include "platform/base/event.h"
#include "platform/net/fwd.h"

namespace VRK::Models {

/// One running download of an asset's file.
struct DownloadAsset {
    int Id = 0;
    /// The asset's when the download began. It names the cached file.
    int Version = 0;
    /// The last segment of the file's address.
    std::string Name;
    /// In percent; 0 while the length is not known.
    float Progress = 0;
    std::int64_t Downloaded = 0;
    std::int64_t Length = 0;
    std::shared_ptr<HttpRequest> ItemRequest;
};

enum class DownloadResult {
    Stored, ///< The whole file is in the cache.
    Cancelled,
    Failed,
};

/// The asset files that are on their way, and the multi-asset activities that wait for them.
///
/// `DownloadFollower` does all that follows from its events: it moves and hides the sliders of the tiles, keeps the
/// queue, and starts the module that waited. A screen only sets `Tiles`, and asks what is running when it makes a tile.
class DownloadModel {
public:
    using Download = std::shared_ptr<DownloadAsset>;

    /// In the order started; at most one for each asset.
    const std::vector<Download>& AssetsToDownload() const { return _downloads; }
    /// Null when the asset is not being downloaded.
    Download Find(int assetId) const;
    bool IsDownloading(int assetId) const { return Find(assetId) != nullptr; }
    /// In percent; none when it is not being downloaded.
    std::optional<float> ProgressOfAsset(int assetId) const;
    /// In percent, over all the files that an activity has had to wait for; none when it waits for nothing.
    std::optional<float> ProgressOfActivity(int itemId) const;

    void Add(DownloadAsset download) { _downloads.push_back(std::make_shared<DownloadAsset>(std::move(download))); }
    /// These two do nothing for an asset that is not being downloaded.
    void UpdateProgress(int assetId, std::int64_t downloaded, std::int64_t length);
    /// Aborts the request if it still runs.
    void End(int assetId, DownloadResult result);
    /// Announces, as a failed download without a request, one whose file could not even be asked for.
    void FailToStart(int assetId) const;
    /// Aborts and forgets everything, silently.
    void Reset();

    /// Lets an activity wait for these assets.
    void Enqueue(int itemId, std::vector<int> assetIds);
    Ref<IDownloadTile> FindTile(TileKind kind, int id) const { return Tiles ? Tiles->FindTile(kind, id) : nullptr; }
    /// Without a percentage, the tile's slider is emptied and hidden.
    void ShowOnTile(TileKind kind, int id, std::optional<float> percent) const;

    Event<Download> OnProgress;
    /// The download has left the list.
    Event<Download, DownloadResult> OnEnded;

    /// An activity's item id to the assets that it still waits for.
    std::map<int, std::vector<int>> MultipleAssetIdQueueToDownload;
    /// Whether the busy overlay is up, as its mediator tells. Only then does a finished download start a module.
    bool IsPopupProgressVisible = false;
    Ref<IShownTiles> Tiles;

private:
    std::vector<Download> _downloads;
    /// How many files each queued activity began with.
    std::map<int, int> _fileCounts;
};

} // namespace VRK::Models
