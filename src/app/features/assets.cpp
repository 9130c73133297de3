#include "app/features/features.h"
#include "content/catalogue/list_commands.h"
#include "content/catalogue/selection_commands.h"
#include "content/launch/module_commands.h"
#include "core/signals/asset_signals.h"

namespace VRK::Core {

void InstallAssets(GameInstaller& app) {
    app.Declare<AssetItemClickViewSignal, FavouriteToggleClickViewSignal, MoreDropdownClickViewSignal>();

    app.On<AddToFavouritesCommandSignal, AddToFavoritesCommand>();
    app.On<RemoveFromFavouritesCommandSignal, RemoveFromFavoritesCommand>();
    app.On<RemovedFromFavouritesCommandSignal, RemovedFromFavoritesCommand>();
    app.On<SaveAddedFavouriteAssetCommandSignal, SaveAddedFavoriteAssetCommand>();
    app.On<AssetItemClickCommandSignal, SelectAssetCommand, StartModuleCommand>();
    app.On<AddRecentAssetCommandSignal, AddRecentAssetCommand>();
    app.On<UpdateRecentAssetCommandSignal, UpdateRecentAssetCommand>();
}

} // namespace VRK::Core
