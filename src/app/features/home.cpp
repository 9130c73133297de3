#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/home_signals.h"

namespace VRK::Core {

void InstallHome(GameInstaller& app) {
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
    app.On<ShowLastShownCategoryCommandSignal>();
    app.On<ShowFavouritesCommandSignal, ClearSelectedCategoriesCommand>();
    app.On<ShowRecentlyViewedCommandSignal, ClearSelectedCategoriesCommand>();
    app.On<ShowMyContentViewedCommandSignal, ClearSelectedCategoriesCommand>();
    app.On<ActivateHomeTabFavouritesCommandSignal>();
    app.On<ActivateHomeTabRecentCommandSignal>();
    app.On<ActivateHomeTabMyContentCommandSignal>();
    app.On<ActivateHomeTabMyTeacherCommandSignal>();
    app.On<SetMyTeacherVisibilityCommandSignal>();
    app.On<DeactivateHomeTabsCommandSignal>();
    app.On<SaveContentPanelsCommandSignal>();
}

} // namespace VRK::Core
