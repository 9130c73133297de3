/*
 * Sends the viewer's requests and turns each reply into a signal. The caller hands `Send` a signal
 * that already carries what the reply lacks, such as the asset's id or the search callback; the
 * body is then put into its `Response`.
 */
#include "viewer/requests/module_3d_server_service.h"

#include "core/constants/server_constants.h"

namespace VRK::Services {

template <class Signal>
void Module3dServerService::Send(ApiCall& call, std::string operation, Signal answer) {
    const Callback<Bytes> reply(this, [this, answer = std::move(answer)](Bytes body) mutable {
        // Firing moves the signal out of the lambda, so it serves for one reply.
        answer.Response = std::move(body);
        _signals.Fire(std::move(answer));
    });
    // A failure runs the same reply with an empty body, so a request is answered by one kind of
    // signal either way.
    call.Authorized().OnSuccess(reply).OnFailure(_api.Report(std::move(operation), [reply] { reply({}); })).Send();
}

void Module3dServerService::GetAssetDetails(int assetId) {
    Send(_api.Get(&ServerSettings::GetAssetDetails).Query(ServerConstants::AssetIdDetailsQuery, assetId),
         "GetAssetDetails", Module3dCreateAssetDetailsCommandSignal{.Id = assetId});
}

void Module3dServerService::GetSearch(const std::string& searchValue, const std::string& cultureCode,
                                      std::vector<std::string> assetTypes, Callback<const Models::AssetList&> found) {
    Send(_api.Get(&ServerSettings::GetSearch)
             .Query(ServerConstants::SearchQuery, searchValue)
             .Query(ServerConstants::SearchLanguageQuery, cultureCode),
         "GetSearch",
         SearchAssetCommandSignal{.AssetTypes = std::move(assetTypes), .ClientAssetModels = std::move(found)});
}

} // namespace VRK::Services
