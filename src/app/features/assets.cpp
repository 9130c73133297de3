/*
 * Wires asset tiles, their popup menu, favourites and recent assets to their commands. A click on
 * a tile selects the asset and then starts its module.
 */
#include "app/features/features.h"
#include "content/catalogue/list_commands.h"
#include "content/catalogue/selection_commands.h"
#include "content/launch/module_commands.h"
#include "core/signals/asset_signals.h"
#include "home/assets/asset_item_views_mediator.h"

namespace VRK::Core {

void InstallAssets(GameInstaller& app) {
    app.Bind<TileContext, AssetStates, AssetItemViewsMediator>();
    // Asset tiles use BindTilePool, not the plain BindPool of the topic and activity tiles.
    app.BindTilePool<AssetItemView>(app.Either(app.Elements.AssetItem, app.Elements.AssetItemMobile));
    app.BindPopup<AssetMenuView>(app.Elements.AssetMenu);

    app.Declare<AssetItemClickViewSignal, FavouriteToggleClickViewSignal, MoreDropdownClickViewSignal>();

    app.On<AddToFavouritesCommandSignal, AddToFavoritesCommand>();
    // RemoveFrom and RemovedFrom are separate signals with separate commands; the names differ by
    // one letter, so check which one you fire.
    app.On<RemoveFromFavouritesCommandSignal, RemoveFromFavoritesCommand>();
    app.On<RemovedFromFavouritesCommandSignal, RemovedFromFavoritesCommand>();
    app.On<SaveAddedFavouriteAssetCommandSignal, SaveAddedFavoriteAssetCommand>();
    app.On<AssetItemClickCommandSignal, SelectAssetCommand, StartModuleCommand>();
    app.On<AddRecentAssetCommandSignal, AddRecentAssetCommand>();
    app.On<UpdateRecentAssetCommandSignal, UpdateRecentAssetCommand>();
}

} // namespace VRK::Core
