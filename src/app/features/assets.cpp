#include "app/features/features.h"
#include "core/signals/asset_signals.h"

namespace VRK::Core {

void InstallAssets(GameInstaller& app) {
    app.Declare<AssetItemClickViewSignal, FavouriteToggleClickViewSignal, MoreDropdownClickViewSignal>();

    app.On<AddToFavouritesCommandSignal>();
    app.On<RemoveFromFavouritesCommandSignal>();
    app.On<RemovedFromFavouritesCommandSignal>();
    app.On<SaveAddedFavouriteAssetCommandSignal>();
    app.On<AssetItemClickCommandSignal>();
    app.On<AddRecentAssetCommandSignal>();
    app.On<UpdateRecentAssetCommandSignal>();
}

} // namespace VRK::Core
