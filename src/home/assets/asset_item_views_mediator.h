#pragma once

#include "core/signals/asset_signals.h"
#include "core/signals/description_signals.h"
#include "home/assets/asset_states.h"
#include "home/tiles/tile_context.h"
#include "ui/descriptions/opened_descriptions.h"

namespace VRK::Views {

/// Answers what is done on any asset tile, and keeps the tiles in the current language. A toggle whose request fails
/// is set back.
class AssetItemViewsMediator final : public TileMediator {
public:
    AssetItemViewsMediator(TileContext& tiles, AssetStates& states, AssetMenuView::Factory& menus,
                           Services::ICacheService& cache, Models::OpenedDescriptions& descriptions)
        : TileMediator(tiles), _states(states), _menus(menus), _cache(cache), _descriptions(descriptions) {}

    void Initialize() override;

private:
    void SubscribeToActivities();
    void OnFavouriteToggle(const FavouriteToggleClickViewSignal& signal) const;
    void OnDownloadToggle(const DownloadToggleClickViewSignal& signal) const;
    void OnDescriptionClick(const DescriptionClickViewSignal& signal);
    /// Beside the tile that asked for it, inside the grid, so that it covers neither the breadcrumbs nor the tabs.
    void PlaceBesideTile(const Ref<DescriptionView>& window);
    void OnMoreClick(const MoreDropdownClickViewSignal& signal) const;
    void RestoreToggles(int assetId) const;
    void Retitle() const;

    const AssetStates& _states;
    const AssetMenuView::Factory& _menus;
    Services::ICacheService& _cache;
    Models::OpenedDescriptions& _descriptions;
    /// The key of the description that a tile has asked for and that has not come yet.
    std::string _asked;
};

} // namespace VRK::Views
