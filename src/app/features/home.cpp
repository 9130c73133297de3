/*
 * Wires the home screen: its menus, its tabs and the lists for favourites, recently viewed items
 * and the user's own content. One screen base class is bound to a PC or mobile screen, with
 * different mediators for each. The three list signals empty the grid and the selected categories,
 * fill the grid again and mark the matching tab. Separate signals change the tabs alone.
 */
#include "activities/lists/list_selection_commands.h"
#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/home_signals.h"
#include "home/assets/create_assets_command.h"
#include "home/grid/grid_commands.h"
#include "home/grid/tab_commands.h"
#include "home/menus/left_menu_commands.h"
#include "home/menus/menu_commands.h"
#include "home/pc/home_descriptions_mediator.h"
#include "home/pc/home_view_mediator.h"
#include "home/phone/home_view_mobile_mediator.h"
#include "home/phone/screen_orientation_mediator.h"
#include "home/thumbnails/thumbnail_commands.h"
#include "home/tiles/tile_commands.h"
#include "home/user_content/create_user_content_command.h"

namespace VRK::Core {

void InstallHome(GameInstaller& app) {
    // Goes through Bindings directly because it adds NonLazy, which asks for the model to be
    // created without waiting for its first use.
    app.Bindings.Bind<HomeModel>().NonLazy();
    app.Bind<ImageRecognitionLauncher>();
    // Both screens are bound as HomeViewBase, so code that asks for the base class works on either
    // platform.
    app.BindScreen<HomeViewBase>(app.Either(app.Screens.HomeScreenPC, app.Screens.HomeScreenMobile));
    app.BindFactory<GradeMenuItemView>(app.Elements.GradeMenuItem);
    app.BindFactory<SubjectMenuItemView>(app.Elements.SubjectMenuItem);
    // The mediators are platform specific, and only mobile gets one for screen orientation.
    if (app.IsPC) {
        app.Bind<HomeViewMediator, HomeDescriptionsMediator>();
    } else {
        app.Bind<ScreenOrientationMediator, HomeViewMobileMediator>();
    }

    app.Declare<LeftMenuClickViewSignal, RightMenuClickViewSignal, RecentlyViewedClickViewSignal,
                SaveRightMenuItemViewSignal, FavoritesClickViewSignal, MyContentClickViewSignal,
                RightMenuMyTeacherClickViewSignal, MetaDataClickViewSignal, SetHomeTabsVisibilityViewSignal,
                UpdateHomeTabsStatusViewSignal, HomeTabFavouritesClickViewSignal, HomeTabRecentClickViewSignal,
                HomeTabMyContentClickViewSignal, HomeTabMyTeacherClickViewSignal, FavoritesClickFromHomeTabsViewSignal,
                RecentlyViewedClickFromHomeTabsViewSignal, MyContentViewedClickFromHomeTabsViewSignal,
                MyTeacherViewedClickFromHomeTabsViewSignal, ResetAllBreadcrumbsViewSignal>();

    app.On<CreateLeftMenuCommandSignal, CreateLeftMenuGradesSubjectsCommand>();
    app.On<ShowLeftMenuCommandSignal, ShowLeftMenuCommand>();
    app.On<ShowRightMenuCommandSignal, ShowRightMenuCommand>();
    app.On<ShowLastShownCategoryCommandSignal, ShowLastShownCategoryCommand>();
    // Breadcrumbs, selected categories and the last shown activity are cleared because this list
    // lies outside the grade and subject tree. Leaving them would keep a path on show that no
    // longer matches the content.
    app.On<ShowFavouritesCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand, ClearSelectedCategoriesCommand,
           ClearLastShownActivityCommand, HideCategoryWithHeaderCommand, DeselectChosenActivityCommand,
           CreateAssetsCommand, CreateThumbnailsCommand, SaveLastShownCategoryCommand, UpdateAssetsFontSizeCommand,
           ActivateHomeTabFavouritesCommand, RefreshContentGridCommand>();
    // Same steps as favourites; only the tab command differs, so the signal or saved state has to
    // tell CreateAssetsCommand which assets to show.
    app.On<ShowRecentlyViewedCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand,
           ClearSelectedCategoriesCommand, ClearLastShownActivityCommand, HideCategoryWithHeaderCommand,
           DeselectChosenActivityCommand, CreateAssetsCommand, CreateThumbnailsCommand, SaveLastShownCategoryCommand,
           UpdateAssetsFontSizeCommand, ActivateHomeTabRecentCommand, RefreshContentGridCommand>();
    // Uses CreateUserContentCommand where the two lists above use CreateAssetsCommand.
    app.On<ShowMyContentViewedCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand,
           ClearSelectedCategoriesCommand, ClearLastShownActivityCommand, HideCategoryWithHeaderCommand,
           DeselectChosenActivityCommand, CreateUserContentCommand, CreateThumbnailsCommand,
           SaveLastShownCategoryCommand, UpdateAssetsFontSizeCommand, ActivateHomeTabContentCommand,
           RefreshContentGridCommand>();
    // All tabs are deactivated before one is activated, which leaves a single active tab. In the
    // reverse order the new tab would be switched off again. The show lists above activate their
    // tab without this first step.
    app.On<ActivateHomeTabFavouritesCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabFavouritesCommand>();
    app.On<ActivateHomeTabRecentCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabRecentCommand>();
    app.On<ActivateHomeTabMyContentCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabMyContentCommand>();
    app.On<ActivateHomeTabMyTeacherCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabMyTeacherCommand>();
    app.On<SetMyTeacherVisibilityCommandSignal, SetMyTeacherVisibilityCommand>();
    app.On<DeactivateHomeTabsCommandSignal, DeactivateAllHomeTabsCommand>();
    // Runs the thumbnail command alone, so missing pictures can be asked for without rebuilding
    // the tiles.
    app.On<AskForThumbnailsAgainCommandSignal, CreateThumbnailsCommand>();
    app.On<SaveContentPanelsCommandSignal, SaveContentPanelsCommand>();
}

} // namespace VRK::Core
