/*
 * Reads favourites, running downloads and the cache afresh on each call, and writes the result to
 * a tile without setting off its handlers.
 */
#pragma once

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "home/assets/asset_item_view.h"

namespace VRK::Views {

/// Sets the toggles and the bar of an asset tile to what is really the case.
class AssetStates {
public:
    AssetStates(Models::ContentModel& content, Models::DownloadModel& downloads, Services::ICacheService& cache)
        : _content(content), _downloads(downloads), _cache(cache) {}

    void ShowOn(AssetItemView& tile) const {
        // Both ids must match, so a favourite under one grade does not mark the same asset under
        // another.
        tile.SetFavoriteStatus(std::ranges::any_of(_content.FavoriteAssets, [&](const auto& favourite) {
            return favourite->IsEqualsIds(tile.AssetId, tile.GradeId);
        }));

        const auto asset = _content.GetAssetById(tile.AssetId);
        const auto progress = _downloads.ProgressOfAsset(tile.AssetId);
        // On means loading or cached at the catalogue's version; `true` keeps the change from
        // starting a download.
        tile.SetDownloadStatus(progress || (asset && _cache.IsAssetExists(tile.AssetId, asset->Asset->Version)), true);
        tile.ShowProgress(progress);
    }

private:
    const Models::ContentModel& _content;
    const Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
};

} // namespace VRK::Views
