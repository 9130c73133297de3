#pragma once

#include "content/catalogue/meta_data_model.h"
#include "core/settings/template_settings.h"
#include "home/assets/asset_states.h"
#include "home/tiles/tile_context.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Fills the grid with asset tiles. Its signal says with which: the favourites, the recently viewed, what a search has
/// found, or else those of the selected category.
class CreateAssetsCommand final : public ICommandWithParameters<> {
public:
    CreateAssetsCommand(Views::TileContext& tiles, Views::AssetItemView::Pool& pool, Views::AssetStates& states,
                        AssetItemResources& icons, Models::UserLoginModel& user, Models::MetaDataModel& metaData)
        : _tiles(tiles), _pool(pool), _states(states), _icons(icons), _user(user), _metaData(metaData) {}

    void Execute(const AnySignal& signal) override;

private:
    Models::AssetList AssetsFor(const AnySignal& signal) const;
    static Models::EmptyGrid EmptyGridOf(const AnySignal& signal);
    Ref<Component> AddTile(const Models::ClientAssetModel& asset) const;

    const Views::TileContext& _tiles;
    Views::AssetItemView::Pool& _pool;
    const Views::AssetStates& _states;
    const AssetItemResources& _icons;
    const Models::UserLoginModel& _user;
    const Models::MetaDataModel& _metaData;
};

} // namespace VRK::Commands
