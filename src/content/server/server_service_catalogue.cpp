#include "content/popups/failure_keys.h"
#include "content/server/api_client.h"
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
                 Callback<> failed = {}) {
    api.Post(operation)
        .Field(ServerConstants::GradeIdField, gradeId)
        .Field(ServerConstants::AssetIdField, assetId)
        .Authorized()
        .OnSuccess(api.Fire(&Reply::Response, {.GradeId = gradeId, .AssetId = assetId}))
        .OnFailure(api.Report(name, std::move(failed)))
        .Send();
}

} // namespace

void ServerService::GetContent() {
    _api.Get(&ServerSettings::GetContent)
        .Authorized()
        .OnUploadProgress([this](std::int64_t, std::int64_t) {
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
    ApiCall call = _api.Get(&ServerSettings::GetAssetDetails);
    call.Query(ServerConstants::AssetIdDetailsQuery, assetId);
    if (gradeId >= 0) call.Query(ServerConstants::GradeIdQuery, gradeId);
    call.Authorized()
        .OnSuccess(_api.Fire(&CreateAssetDetailsCommandSignal::Response, {.Id = assetId, .GradeId = gradeId}))
        .OnFailure(_api.Report("GetAssetDetails", std::move(failed)))
        .Send();
}

void ServerService::GetSearch(const std::string& searchValue, const std::string& cultureCode) {
    _api.Get(&ServerSettings::GetSearch)
        .Query(ServerConstants::SearchQuery, searchValue)
        .Query(ServerConstants::SearchLanguageQuery, cultureCode)
        .Authorized()
        .OnSuccess(_api.Fire(&ParseSearchResultsCommandSignal::Response))
        .OnFailure(_api.Report("GetSearch", [this] { _notifier.ShowMessage(FailureKeys::Search); }))
        .Send();
}

void ServerService::GetActivity(const std::string& activityName, int activityId) {
    _api.Get(&ServerSettings::GetActivity)
        .Query(ServerConstants::ActivityIdQuery, activityId)
        .Query(ServerConstants::ClientVersion, ProductVersion())
        .Authorized()
        .OnSuccess(_api.Fire(&CreateActivityContentCommandSignal::ContentResponse, {.ActivityName = activityName}))
        .OnFailure(_api.Report("GetActivity"))
        .Send();
}

void ServerService::GetClassificationDetails(int itemId) {
    _api.Get(&ServerSettings::Classification)
        .Query(ServerConstants::ClassificationIdQuery, itemId)
        .Authorized()
        .OnSuccess(_api.Fire(&CreateClassificationDetailsModelCommandSignal::ClassificationDetailsResponse))
        .OnFailure(
            _api.Report("GetClassificationDetails", [this] { _notifier.ShowMessage(FailureKeys::AssetDetails); }))
        .Send();
}

void ServerService::AddToFavourites(int gradeId, int itemId, Callback<> failed) {
    PostListing<SaveAddedFavouriteAssetCommandSignal>(_api, &ServerSettings::AddFavoriteAsset, "AddToFavourites",
                                                      gradeId, itemId, std::move(failed));
}

void ServerService::RemoveFromFavourites(int gradeId, int itemId, Callback<> failed) {
    PostListing<RemovedFromFavouritesCommandSignal>(_api, &ServerSettings::RemoveFavoriteAsset, "RemoveFromFavourites",
                                                    gradeId, itemId, std::move(failed));
}

void ServerService::AddRecentAsset(int gradeId, int assetId) {
    PostListing<UpdateRecentAssetCommandSignal>(_api, &ServerSettings::AddRecentAsset, "AddRecentAsset", gradeId,
                                                assetId);
}

} // namespace VRK::Services
