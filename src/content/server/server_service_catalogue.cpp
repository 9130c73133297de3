/*
 * Sends the requests about the catalogue, with the user's authorization, and turns their replies
 * into signals. Most methods pass the reply on as raw bytes, together with the ids that the caller
 * gave, and leave the reading to whoever handles the signal. Changes to favourites and recent
 * assets share `PostListing`, which also tells a definite failure from an unknown outcome.
 * `FindListing` is the exception that reads the catalogue here, searches it and answers by
 * callback alone.
 */
#include "content/popups/failure_keys.h"
#include "content/server/api_client.h"
#include "content/server/records/catalogue.h"
#include "content/server/reply.h"
#include "content/server/server_service.h"
#include "core/constants/server_constants.h"
#include "core/signals/asset_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/search_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Services {

namespace {

/// Changes one of the user's lists of assets, and answers with `Reply`.
template <class Reply>
void PostListing(const ApiClient& api, ApiClient::Operation operation, const char* name, int gradeId, int assetId,
                 Callback<Changed> failed) {
    // Both ids are sent as form fields and also set in the signal, so its handler knows which
    // asset and grade the reply concerns without finding them in it.
    api.Post(operation)
        .Field(ServerConstants::GradeIdField, gradeId)
        .Field(ServerConstants::AssetIdField, assetId)
        .Authorized()
        .OnSuccess([fire = api.Fire(&Reply::Response, {.GradeId = gradeId, .AssetId = assetId}), failed](Bytes reply) {
            // A reply that cannot be read tells nothing of whether the list changed.
            if (!Server::ReadReply<Server::ResponseBase>(reply)) return failed(Changed::Unknown);
            // The reply was only tested for being readable. A refusal that the server spelled out
            // is readable too, so it arrives here and not at `failed`, and the handler of the
            // signal has to tell the two apart. The bytes are moved only now because the test
            // above still needed them.
            fire(std::move(reply));
        })
        .OnFailure([report = api.Report(name), failed](const HttpResponse* reply) {
            report(reply);
            // An error reply shows that the server answered and did not make the change. Without a
            // reply the request may still have been carried out and only its answer lost.
            failed(reply ? Changed::No : Changed::Unknown);
        })
        .Send();
}

/// The asset among those of a node of the catalogue or of any node below it.
template <class Node>
const Server::Asset* FindAsset(const Node& node, int assetId) {
    // The kinds of node have different lists, so each list is looked for at compile time and one
    // template serves every level. A node type with none of them simply yields null.
    if constexpr (requires { node.Assets; }) {
        for (const auto& asset : node.Assets) {
            // Entries can be null. The result points into the catalogue that was searched and is
            // valid only as long as that catalogue.
            if (asset && asset->Id == assetId) return asset.get();
        }
    }
    const auto below = [&](const auto& children) -> const Server::Asset* {
        for (const auto& child : children) {
            // Goes depth first and stops at the first match. If asset 7 lies under two topics, the
            // listing below the earlier topic is returned.
            if (const Server::Asset* found = child ? FindAsset(*child, assetId) : nullptr) return found;
        }
        return nullptr;
    };
    // A node with subjects is finished here, whether or not the asset was found. A miss among the
    // topics, in contrast, goes on to the subtopics.
    if constexpr (requires { node.Subjects; }) return below(node.Subjects);
    if constexpr (requires { node.Topics; }) {
        if (const Server::Asset* found = below(node.Topics)) return found;
    }
    if constexpr (requires { node.Subtopics; }) {
        if (const Server::Asset* found = below(node.Subtopics)) return found;
    }
    return nullptr;
}

} // namespace

void ServerService::GetContent() {
    _api.Get(&ServerSettings::GetContent)
        .Authorized()
        .OnUploadProgress([this](std::int64_t, std::int64_t) {
            // The byte counts are ignored: the signal only marks that sign-in has reached this
            // request, and it can fire repeatedly.
            _signals.Fire(LoginStateSignal{.loginState = LoginState::UploadContentAssetsRequest});
        })
        .OnSuccess(_api.Fire(&CreateContentModelSignal::ContentResponse))
        .OnFailure(_api.Report("GetContent", [this] { _notifier.ShowMessage(FailureKeys::Catalogue); }))
        .Send();
}

void ServerService::GetMetaData() {
    _api.Get(&ServerSettings::GetMetaData)
        .Authorized()
        .OnSuccess(_api.Fire(&CreateMetaDataCommandSignal::MetaDataResponse))
        .OnFailure(_api.Report("GetMetaData"))
        .Send();
}

void ServerService::GetAssetDetails(int assetId, int gradeId, Callback<> failed) {
    // Kept in a variable because the grade is added only under a condition.
    ApiCall call = _api.Get(&ServerSettings::GetAssetDetails);
    call.Query(ServerConstants::AssetIdDetailsQuery, assetId);
    // Grade 0 is sent like any other, while -1 leaves the query out. The signal below carries the
    // value unchanged, so its handler has to expect a negative one.
    if (gradeId >= 0) call.Query(ServerConstants::GradeIdQuery, gradeId);
    call.Authorized()
        .OnSuccess(_api.Fire(&CreateAssetDetailsCommandSignal::Response, {.Id = assetId, .GradeId = gradeId}))
        .OnFailure(_api.Report("GetAssetDetails", std::move(failed)))
        .Send();
}

std::shared_ptr<HttpRequest> ServerService::GetSearch(const std::string& searchValue, const std::string& cultureCode) {
    // `Start` hands back the running request, where `Send` returns nothing to the caller, so a
    // search can still be held on to after it was sent.
    return _api.Get(&ServerSettings::GetSearch)
        .Query(ServerConstants::SearchQuery, searchValue)
        .Query(ServerConstants::SearchLanguageQuery, cultureCode)
        .Authorized()
        .OnSuccess(_api.Fire(&ParseSearchResultsCommandSignal::Response))
        .OnFailure(_api.Report("GetSearch", [this] { _notifier.ShowMessage(FailureKeys::Search); }))
        .Start();
}

void ServerService::GetActivity(const std::string& activityName, int activityId) {
    // Only the id goes to the server. The name skips the request and reaches the handler through
    // the signal.
    _api.Get(&ServerSettings::GetActivity)
        .Query(ServerConstants::ActivityIdQuery, activityId)
        .Query(ServerConstants::ClientVersion, ProductVersion())
        .Authorized()
        .OnSuccess(_api.Fire(&CreateActivityContentCommandSignal::ContentResponse, {.ActivityName = activityName}))
        .OnFailure(_api.Report("GetActivity"))
        .Send();
}

std::shared_ptr<HttpRequest> ServerService::GetClassificationDetails(int itemId) {
    return _api.Get(&ServerSettings::Classification)
        .Query(ServerConstants::ClassificationIdQuery, itemId)
        .Authorized()
        .OnSuccess(_api.Fire(&CreateClassificationDetailsModelCommandSignal::ClassificationDetailsResponse))
        .OnFailure(
            _api.Report("GetClassificationDetails", [this] { _notifier.ShowMessage(FailureKeys::AssetDetails); }))
        .Start();
}

void ServerService::AddToFavourites(int gradeId, int itemId, Callback<Changed> failed) {
    PostListing<SaveAddedFavouriteAssetCommandSignal>(_api, &ServerSettings::AddFavoriteAsset, "AddToFavourites",
                                                      gradeId, itemId, std::move(failed));
}

// Differs from `AddToFavourites` only in the operation and in the signal type, which decides who
// handles the reply.
void ServerService::RemoveFromFavourites(int gradeId, int itemId, Callback<Changed> failed) {
    PostListing<RemovedFromFavouritesCommandSignal>(_api, &ServerSettings::RemoveFavoriteAsset, "RemoveFromFavourites",
                                                    gradeId, itemId, std::move(failed));
}

void ServerService::AddRecentAsset(int gradeId, int assetId, Callback<Changed> failed) {
    PostListing<UpdateRecentAssetCommandSignal>(_api, &ServerSettings::AddRecentAsset, "AddRecentAsset", gradeId,
                                                assetId, std::move(failed));
}

// Downloads the whole catalogue again to answer for one asset, so it is costly, but it shows the
// server's state and not a local copy. This is the way to settle a change that ended as `Unknown`.
void ServerService::FindListing(int gradeId, int assetId, Callback<const Server::Asset*> found) {
    _api.Get(&ServerSettings::GetContent)
        .Authorized()
        .OnSuccess([found, gradeId, assetId](const Bytes& reply) {
            // The catalogue lives only until this handler returns. `found` gets a pointer into it
            // and must copy whatever it wants to keep.
            const auto catalogue = Server::ReadReply<Server::ContentResponse>(reply);
            if (!catalogue || !catalogue->Success) return found(nullptr);
            const auto& root = catalogue->ContentRoot;
            if (!root || !root->Grades) return found(nullptr);
            // Only the first grade with this id is searched. An asset that is listed solely under
            // another grade therefore gives null, the same answer as a failed request.
            const auto grade =
                std::ranges::find_if(*root->Grades, [&](const auto& grade) { return grade && grade->id == gradeId; });
            found(grade != root->Grades->end() ? FindAsset(**grade, assetId) : nullptr);
        })
        .OnFailure([found](const HttpResponse*) { found(nullptr); })
        .Send();
}

} // namespace VRK::Services
