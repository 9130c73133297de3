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
        : _tiles(tiles), _maker{tiles, pool, states, icons, user}, _metaData(metaData) {}

    void Execute(const AnySignal& signal) override;

private:
    /// Makes an asset's tile. What it works with outlives the command, for the tiles made in the frames after.
    struct TileMaker {
        Ref<Component> operator()(const Models::ClientAssetModel& asset) const;

        const Views::TileContext& tiles;
        Views::AssetItemView::Pool& pool;
        const Views::AssetStates& states;
        const AssetItemResources& icons;
        const Models::UserLoginModel& user;
    };

    Models::AssetList AssetsFor(const AnySignal& signal) const;
    static Models::EmptyGrid EmptyGridOf(const AnySignal& signal);

    const Views::TileContext& _tiles;
    TileMaker _maker;
    const Models::MetaDataModel& _metaData;
};

} // namespace VRK::Commands
