#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/home_signals.h"
#include "home/grid/grid_commands.h"
#include "home/grid/tab_commands.h"

namespace VRK::Core {

void InstallHome(GameInstaller& app) {
    app.Bindings.Bind<HomeModel>().NonLazy();

    app.Declare<LeftMenuClickViewSignal, RightMenuClickViewSignal, RecentlyViewedClickViewSignal,
                SaveRightMenuItemViewSignal, FavoritesClickViewSignal, MyContentClickViewSignal,
                RightMenuMyTeacherClickViewSignal, MetaDataClickViewSignal, SetHomeTabsVisibilityViewSignal,
                UpdateHomeTabsStatusViewSignal, HomeTabFavouritesClickViewSignal, HomeTabRecentClickViewSignal,
                HomeTabMyContentClickViewSignal, HomeTabMyTeacherClickViewSignal, FavoritesClickFromHomeTabsViewSignal,
                RecentlyViewedClickFromHomeTabsViewSignal, MyContentViewedClickFromHomeTabsViewSignal,
                MyTeacherViewedClickFromHomeTabsViewSignal, ResetAllBreadcrumbsViewSignal>();

    app.On<CreateLeftMenuCommandSignal>();
    app.On<ShowLeftMenuCommandSignal>();
    app.On<ShowRightMenuCommandSignal>();
    app.On<ShowLastShownCategoryCommandSignal, ShowLastShownCategoryCommand>();
    app.On<ShowFavouritesCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand, ClearSelectedCategoriesCommand,
           ClearLastShownActivityCommand, HideCategoryWithHeaderCommand, SaveLastShownCategoryCommand,
           ActivateHomeTabFavouritesCommand, RefreshContentGridCommand>();
    app.On<ShowRecentlyViewedCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand,
           ClearSelectedCategoriesCommand, ClearLastShownActivityCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, ActivateHomeTabRecentCommand, RefreshContentGridCommand>();
    app.On<ShowMyContentViewedCommandSignal, ClearAllContentCommand, ClearBreadcrumbsCommand,
           ClearSelectedCategoriesCommand, ClearLastShownActivityCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, ActivateHomeTabContentCommand, RefreshContentGridCommand>();
    app.On<ActivateHomeTabFavouritesCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabFavouritesCommand>();
    app.On<ActivateHomeTabRecentCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabRecentCommand>();
    app.On<ActivateHomeTabMyContentCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabMyContentCommand>();
    app.On<ActivateHomeTabMyTeacherCommandSignal, DeactivateAllHomeTabsCommand, ActivateHomeTabMyTeacherCommand>();
    app.On<SetMyTeacherVisibilityCommandSignal, SetMyTeacherVisibilityCommand>();
    app.On<DeactivateHomeTabsCommandSignal, DeactivateAllHomeTabsCommand>();
    app.On<SaveContentPanelsCommandSignal, SaveContentPanelsCommand>();
}

} // namespace VRK::Core
