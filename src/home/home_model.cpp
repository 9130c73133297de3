/*
 * Ties the home model to the downloads, which find their tiles through it, and to the logout,
 * which resets it.
 */
#include "home/home_model.h"

#include "home/grid/downloadable_tile.h"

namespace VRK::Models {

HomeModel::HomeModel(DownloadModel& downloads, UserLoginModel& user) {
    downloads.Tiles = this;
    user.OnUserLogout.Add(this, &HomeModel::Reset);
}

// Searches only tiles already made: one still queued by `SpawnLater` gives an empty result.
Ref<IDownloadTile> HomeModel::FindTile(TileKind kind, int id) const {
    return Tiles.Find<Views::IDownloadableTile>([=](const auto& tile) { return tile.StandsFor(kind, id); });
}

void HomeModel::DeactivateTabs() {
    for (Flag& tab : _tabs) tab.Set(false);
}

void HomeModel::Reset() {
    IsLeftMenuActive.Set(false);
    IsRightMenuActive.Set(false);
    DeactivateTabs();
    MenuItems.Deselect();
    LastShownCategory = LastShownActivity = {};
}

} // namespace VRK::Models
