#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/di/signal.h"
#include "platform/scene/fwd.h"

namespace VRK {

namespace Views {
class ISelectableMenuItem;
} // namespace Views

} // namespace VRK

/// The home screen's menus, tabs and panels.
namespace VRK::inline Signals {

struct LeftMenuClickViewSignal : ISignal {
    bool IsEnabled = false;
};

struct RightMenuClickViewSignal : ISignal {
    bool IsEnabled = false;
};

struct ShowLeftMenuCommandSignal : ISignal {
    bool IsEnabled = false;
};

struct ShowRightMenuCommandSignal : ISignal {
    bool IsEnabled = false;
};

/// An item of the user menu announces itself, under its translation key.
struct SaveRightMenuItemViewSignal : ISignal {
    std::string MenuItemName;
    Ref<Views::ISelectableMenuItem> MenuItem;
};

/// The phone interface has no left menu.
struct SaveContentPanelsCommandSignal : ISignal {
    Ref<SceneObject> LeftMenuContent;
    Ref<SceneObject> TopicsSubtopicsContent;
    Ref<SceneObject> AssetsContent;
};

struct FavoritesClickFromHomeTabsViewSignal : ISignal {
    bool Status = false;
};

struct RecentlyViewedClickFromHomeTabsViewSignal : ISignal {
    bool Status = false;
};

struct MyContentViewedClickFromHomeTabsViewSignal : ISignal {
    bool Status = false;
};

struct MyTeacherViewedClickFromHomeTabsViewSignal : ISignal {
    bool Status = false;
};

struct SetHomeTabsVisibilityViewSignal : ISignal {
    bool Status = false;
};

struct UpdateHomeTabsStatusViewSignal : ISignal {
    bool Status = false;
};

struct CreateLeftMenuCommandSignal : ISignal {};
struct FavoritesClickViewSignal : ISignal {};
struct RecentlyViewedClickViewSignal : ISignal {};
struct MyContentClickViewSignal : ISignal {};
struct RightMenuMyTeacherClickViewSignal : ISignal {};
struct MetaDataClickViewSignal : ISignal {};
struct HomeTabFavouritesClickViewSignal : ISignal {};
struct HomeTabRecentClickViewSignal : ISignal {};
struct HomeTabMyContentClickViewSignal : ISignal {};
struct HomeTabMyTeacherClickViewSignal : ISignal {};
struct ActivateHomeTabFavouritesCommandSignal : ISignal {};
struct ActivateHomeTabRecentCommandSignal : ISignal {};
struct ActivateHomeTabMyContentCommandSignal : ISignal {};
struct ActivateHomeTabMyTeacherCommandSignal : ISignal {};
struct DeactivateHomeTabsCommandSignal : ISignal {};
/// The tab on show is tapped again: the tiles ask once more for the pictures that have not come.
struct AskForThumbnailsAgainCommandSignal : ISignal {};
struct SetMyTeacherVisibilityCommandSignal : ISignal {};
struct ShowFavouritesCommandSignal : ISignal {};
struct ShowRecentlyViewedCommandSignal : ISignal {};
struct ShowMyContentViewedCommandSignal : ISignal {};
struct ShowLastShownCategoryCommandSignal : ISignal {};
struct ResetAllBreadcrumbsViewSignal : ISignal {};

} // namespace VRK::inline Signals
