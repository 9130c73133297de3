/*
 * Puts entries into the content model's favourite and recent lists, or takes them out, according
 * to what the server answered. A reply command parses the response, clones the model's asset under
 * the requested grade and hands the clone to Apply, which replaces the old listing. Where the
 * outcome of a request is unknown, the server's own listing of the asset decides instead. Search
 * replies take a separate path and end as a signal that carries the ids.
 */
#include "content/catalogue/list_commands.h"

#include "content/popups/failure_keys.h"
#include "content/server/reply.h"
#include "platform/base/error.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

namespace {

// Matches by ids, not by pointer, since the entry passed in is a fresh clone that is not in the
// list itself.
void RemoveListing(Models::AssetList& list, const Models::ClientAssetModel& entry) {
    std::erase_if(list, [&](const auto& listed) { return listed->IsEqualsIds(entry); });
}

void ListFavourite(Models::ContentModel& content, std::shared_ptr<Models::ClientAssetModel> entry, bool isFavourite) {
    // Removing first serves both directions: it is the whole of a removal, and it keeps an
    // addition from listing the asset twice.
    RemoveListing(content.FavoriteAssets, *entry);
    if (!isFavourite) return;
    entry->IsAddedToFavorites = true;
    content.FavoriteAssets.push_back(std::move(entry));
}

void ListRecent(Models::ContentModel& content, std::shared_ptr<Models::ClientAssetModel> entry, DateTime viewed) {
    entry->IsRecentlyViewed = entry->Asset->IsRecent = true;
    entry->Asset->RecentDate = viewed;
    // Viewing an asset again moves it to the end of the list with its new date.
    RemoveListing(content.RecentAssets, *entry);
    content.RecentAssets.push_back(std::move(entry));
}

} // namespace

void FailFavouriteChange(const Models::ContentModel& content, const Services::Notifier& notifier, int assetId) {
    content.OnAssetRequestFailed.Fire(assetId);
    notifier.ShowMessage(FailureKeys::Favourite);
}

void SettleFavouriteChange(Models::ContentModel& content, const Services::Notifier& notifier, int gradeId, int assetId,
                           bool isFavourite, const Server::Asset* listed) {
    const auto asset = content.GetAssetById(assetId);
    // A null listing is ruled out before it is read. If an addition was asked for and the server
    // lists the asset with IsFavourite false, the addition was not made and counts as failed.
    if (!listed || listed->IsFavourite != isFavourite || !asset) return FailFavouriteChange(content, notifier, assetId);
    ListFavourite(content, asset->Clone(gradeId), isFavourite);
}

template <class Signal>
void ListReplyCommand<Signal>::Execute(const Signal& signal) {
    const auto response = Server::ReadResponse<Server::ResponseBase>(signal.Response);
    if (!response.Success) {
        _notifier.ReportRefusal(TypeName(typeid(*this)), response.ErrorMessage);
        // A refused view is reported but has no favourite to put back, so the tiles are told
        // nothing.
        if (!std::is_same_v<Signal, UpdateRecentAssetCommandSignal>) {
            FailFavouriteChange(_content, _notifier, signal.AssetId);
        }
    } else if (const auto asset = _content.GetAssetById(signal.AssetId)) {
        Apply(asset->Clone(signal.GradeId));
    }
}

// Execute is defined in this source file, so a command for a further signal needs its own
// instantiation here, or it will not link.
template class ListReplyCommand<SaveAddedFavouriteAssetCommandSignal>;
template class ListReplyCommand<RemovedFromFavouritesCommandSignal>;
template class ListReplyCommand<UpdateRecentAssetCommandSignal>;

void SaveAddedFavoriteAssetCommand::Apply(std::shared_ptr<Models::ClientAssetModel> entry) {
    ListFavourite(_content, std::move(entry), true);
}

void RemovedFromFavoritesCommand::Apply(std::shared_ptr<Models::ClientAssetModel> entry) {
    ListFavourite(_content, std::move(entry), false);
}

void AddRecentAssetCommand::Execute() {
    const auto selected = _content.SelectedAsset();
    if (!selected || !selected->Asset) return;
    // The ids are copied now because the selection may have changed by the time the callbacks run.
    const int grade = selected->Asset->GradeId;
    const int id = selected->Asset->Id;
    const auto settle = [this, grade, id](const Server::Asset* listed) {
        const auto asset = _content.GetAssetById(id);
        // The server's own time of the view, which may be that of an earlier one.
        if (listed && listed->IsRecent && asset) ListRecent(_content, asset->Clone(grade), listed->RecentDate);
    };
    const auto failed = [this, grade, id, settle](Services::Changed changed) {
        if (changed == Services::Changed::Unknown) _server.FindListing(grade, id, {this, settle});
    };
    _server.AddRecentAsset(grade, id, {this, failed});
}

void UpdateRecentAssetCommand::Apply(std::shared_ptr<Models::ClientAssetModel> entry) {
    ListRecent(_content, std::move(entry), DateTime::Now());
}

void ParseSearchResultsCommand::Execute(const ParseSearchResultsCommandSignal& signal) {
    // A reply of "null" is read as an empty list, so a search without hits still fires the signal
    // and is not shown as a failure.
    auto ids = Server::ReadReply<std::vector<int>>(Trim(signal.Response) == "null" ? "[]" : signal.Response);
    if (!ids) return _notifier.ShowFailure(FailureKeys::Search);
    _notifier.HideOverlay();
    _signals.Fire(ShowSearchAssetsCommandSignal{.FoundedAssetIds = std::move(*ids)});
}

} // namespace VRK::Commands
