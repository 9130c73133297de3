#pragma once

#include <array>

#include "content/downloads/download_model.h"
#include "content/signin/user_login_model.h"
#include "home/flag.h"
#include "home/grid/shown_tiles.h"
#include "home/menus/menu_selection.h"
#include "platform/di/signal.h"

namespace VRK::Models {

/// The lists of the user's own, which stand beside the catalogue.
enum class HomeTab { Favourites, Recent, MyContent, MyTeacher };
inline constexpr std::array HomeTabs{HomeTab::Favourites, HomeTab::Recent, HomeTab::MyContent, HomeTab::MyTeacher};

/// What the grid says while it has nothing to show.
enum class EmptyGrid { None, NoSearchResults, NoFavourites, NoRecent, NoContent, NoTeacherContent };

/// The state of the home screen that its mediators and commands share. It resets itself at sign-out.
class HomeModel : public Owner, public IShownTiles {
public:
    HomeModel(DownloadModel& downloads, UserLoginModel& user);

    /// Looks among the tiles that are `IDownloadableTile`.
    Ref<IDownloadTile> FindTile(TileKind kind, int id) const override;

    Flag& IsTabActive(HomeTab tab) { return _tabs[static_cast<std::size_t>(tab)]; }
    void DeactivateTabs();
    /// Closes the menus and forgets where the user was. The tiles are left for the clearing of the grid.
    void Reset();

    Flag IsLeftMenuActive;
    Flag IsRightMenuActive;
    Flag HomeTabMyTeacherVisible;
    Watched<EmptyGrid> ShowsEmptyGrid;

    /// The signal that built the grid, and the one that added activity tiles to it; fired again when a search ends.
    AnySignal LastShownCategory;
    AnySignal LastShownActivity;

    ShownTiles Tiles;
    MenuSelection MenuItems;

    /// What scrolls: the parent of the two grids.
    Ref<SceneObject> MainContent;
    /// The grid of grade, subject, topic, subtopic and activity tiles.
    Ref<SceneObject> TopicsSubtopicsContent;
    /// The grid of asset, activity-asset and user-content tiles.
    Ref<SceneObject> AssetsContent;
    /// Empty on the phone.
    Ref<SceneObject> LeftMenuContent;

private:
    std::array<Flag, HomeTabs.size()> _tabs;
};

} // namespace VRK::Models
