/*
 * Binds the search signals, from fetching the assets through parsing the results to showing them.
 */
#include "app/features/features.h"
#include "content/catalogue/list_commands.h"
#include "core/signals/search_signals.h"
#include "home/assets/create_assets_command.h"
#include "home/grid/grid_commands.h"
#include "home/menus/menu_commands.h"
#include "home/thumbnails/thumbnail_commands.h"
#include "home/tiles/tile_commands.h"

namespace VRK::Core {

void InstallSearch(GameInstaller& app) {
    app.Declare<SearchChangedViewSignal>();
    app.Bindings.Declare<HideSearchInputViewSignal>(SignalBus::Subscribers::Optional);

    app.On<GetSearchAssetsCommandSignal, GetSearchAssetsCommand>();
    app.On<ParseSearchResultsCommandSignal, ParseSearchResultsCommand>();
    // The order matters: clearing comes before creating, or it would remove the new tiles, and the
    // font size and the grid come after, since they work on the tiles just made.
    app.On<ShowSearchAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           RightMenuUnselectAllItemsCommand, CreateAssetsCommand, CreateThumbnailsCommand, UpdateAssetsFontSizeCommand,
           RefreshContentGridCommand>();
}

} // namespace VRK::Core
