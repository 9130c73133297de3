#pragma once

#include "content/server/api_client.h"
#include "viewer/requests/request_signals.h"

namespace VRK::Services {

/// The viewer's own requests. Each is answered by a signal, also after a failure, unless the viewer has closed.
class IModule3dServerService {
public:
    virtual ~IModule3dServerService() = default;

    /// `Module3dCreateAssetDetailsCommandSignal`
    virtual void GetAssetDetails(int assetId) = 0;
    /// `SearchAssetCommandSignal`
    virtual void GetSearch(const std::string& searchValue, const std::string& cultureCode,
                           std::vector<std::string> assetTypes, Callback<const Models::AssetList&> found) = 0;
};

class Module3dServerService final : public Owner, public IModule3dServerService {
public:
    Module3dServerService(ApiClient& api, SignalBus& signals) : _api(api), _signals(signals) {}

    void GetAssetDetails(int assetId) override;
    void GetSearch(const std::string& searchValue, const std::string& cultureCode, std::vector<std::string> assetTypes,
                   Callback<const Models::AssetList&> found) override;

private:
    template <class Signal>
    void Send(ApiCall& call, std::string operation, Signal answer);

    const ApiClient& _api;
    SignalBus& _signals;
};

} // namespace VRK::Services
