#pragma once

#include "content/catalogue/client_asset_model.h"
#include "platform/base/callback.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"
#include "platform/render/fwd.h"
#include "platform/ui/fwd.h"

/// What the viewer asks of the server by itself. Only its scene declares these.
namespace VRK::inline Signals {

/// Fetches an asset's details unless they are known, and then resumes the download that waits for them.
struct Module3dStartAssetDetailsCommandSignal : ISignal {
    int Id = 0;
};

struct Module3dDownloadAssetDetailsCommandSignal : ISignal {
    int Id = 0;
};

/// The response is empty when the request failed.
struct Module3dCreateAssetDetailsCommandSignal : ISignal {
    int Id = 0;
    std::string Response;
};

struct Module3dProcessAssetDetailsCommandSignal : ISignal {
    int Id = 0;
};

/// The types are in lower case. After a failure the user is told, and there is no call.
struct Module3dGetSearchAssetsCommandSignal : ISignal {
    std::string SearchValue;
    std::string CultureCode;
    std::vector<std::string> AssetTypes;
    Callback<const Models::AssetList&> ClientAssetModels;
};

/// The response is empty when the request failed.
struct SearchAssetCommandSignal : ISignal {
    std::string Response;
    std::vector<std::string> AssetTypes;
    Callback<const Models::AssetList&> ClientAssetModels;
};

struct LoadThumbnailsCommandSignal : ISignal {
    std::shared_ptr<Server::Asset> categoryOrAsset;
    Ref<Image> image;
};

/// The callback gets the asset's background picture, or null after a failure, and the asset's id.
struct DownloadBackgroundCommandSignal : ISignal {
    int ID = 0;
    Callback<std::shared_ptr<Texture>, int> AssetDownloaded;
};

} // namespace VRK::inline Signals
