/*
 * Gets a model's details and then its file, each only if it is not there yet, by firing a request
 * and waiting until a callback has changed a shared flag. The outcome is told through `isFetched`
 * alone: it becomes true at the end, and a fetch that fails simply returns. The busy overlay is
 * opened only around the wait for the file, and closed before the result is looked at.
 */
#include "modules/framework/bundle/model_fetcher.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_asset_command.h"
#include "content/downloads/download_model.h"
#include "content/localization/localization_model.h"
#include "core/constants/localization_constants.h"
#include "core/signals/download_signals.h"
#include "core/signals/popup_signals.h"
#include "platform/di/signal_bus.h"

namespace VRK::Module::Bundle {

ModelFetcher::ModelFetcher(Models::ContentModel& content, Models::DownloadModel& downloads,
                           Models::LocalizationModel& localization, Services::ICacheService& cache, SignalBus& signals)
    : _content(content), _downloads(downloads), _localization(localization), _cache(cache), _signals(signals) {}

// The flag is never set to false here, so the caller has to pass it in as false. The waits read
// members, so the fetcher must outlive the routine.
Routine ModelFetcher::Fetch(int assetId, std::shared_ptr<bool> isFetched) {
    const auto asset = _content.GetAssetById(assetId);
    if (!asset || !asset->Asset) {
        *isFetched = true;
        co_return;
    }
    // Details that fail or are given up on end the fetch, whether they were asked for here or by the download.
    auto failed = std::make_shared<bool>(false);
    Owner listening;
    // The handler hears of every asset, so other ids are ignored, and `|=` keeps a failure that a
    // later report would otherwise wipe out.
    _content.OnAssetRequestFailed.Add(&listening, [failed, assetId](int id) { *failed |= id == assetId; });
    if (!asset->File()) {
        _content.AssetDetailsSignalSource = {};
        _signals.Fire(StartAssetDetailsCommandSignal::ForAssets({assetId}));
        co_await Until([asset, failed] { return asset->File() || *failed; });
        if (*failed) co_return;
    }
    if (!_cache.IsAssetExistsAndDeleteOldVersion(assetId, asset->Asset->Version)) {
        // Empty while the download is under way, then whether it succeeded.
        auto result = std::make_shared<std::optional<bool>>();
        // Progress reports come through the same callback and leave the result empty; the first
        // report in another state ends the wait.
        _signals.Fire(Commands::DownloadAssetCommandSignal{
            .ID = assetId,
            .AssetDownloaded = {this, [result](bool isDownloaded, int, Commands::DownloadRequestState state, float) {
                                    if (state != Commands::DownloadRequestState::Processing) *result = isDownloaded;
                                }}});
        // The details come first, under an overlay of their own, whose Cancel ends the fetch.
        co_await Until([this, result, failed, assetId] {
            return result->has_value() || *failed || _downloads.IsDownloading(assetId);
        });
        // A result that is already there counts for more than failed details. No overlay has been
        // opened on this path, so there is none to close.
        if (*failed && !result->has_value()) co_return;
        if (!result->has_value()) OfferToLeave(assetId);
        // Failed details no longer matter once the file is on its way.
        co_await Until([result] { return result->has_value(); });
        _signals.Fire(PopupOverlaySignal{.Active = false});
        if (!**result) co_return;
    }
    *isFetched = true;
}

// Cancel does not end the routine itself: `Fetch` goes on waiting until the download reports back.
void ModelFetcher::OfferToLeave(int assetId) {
    _signals.Fire(PopupOverlaySignal{
        .Active = true,
        .Message = _localization.GetCurrentSystemTranslations(LocalizationConstants::LoadingKey),
        .Cancel = {this, [this, assetId] { _signals.Fire(CancelDownloadProgressCommandSignal{.Id = assetId}); }}});
}

} // namespace VRK::Module::Bundle
