#pragma once

#include "home/assets/asset_menu_view.h"
#include "home/tiles/progress_tile_view.h"
#include "platform/ui/fwd.h"

namespace VRK::Views {

/// The tile of an asset. Its "more" button opens an `AssetMenuView` on the PC interface; on the phone it only reports,
/// and a panel answers.
class AssetItemView final : public ProgressTileView {
public:
    using Pool = ViewPool<AssetItemView>;

    /// What can be done with the asset, besides opening it and making it a favourite.
    struct Offer {
        bool download = false;
        bool notes = false;
        bool feedback = false;
        int quizCount = 0;
        int puzzleCount = 0;
    };

    void SetOffer(const Offer& offer);
    /// Without reporting it.
    void SetFavoriteStatus(bool isAdded);
    void SetDownloadStatus(bool status, bool isProgrammaticallyClick) override;
    /// While the bar shows, the download toggle says that the file is on its way, not that it has come.
    void ShowProgressSlider(bool isShown) override;
    bool StandsFor(Models::TileKind kind, int id) const override;
    void ResetView() override;

    /// Fills a new menu with the tile's actions, and shows it at the "more" button.
    void ShowMenu(const Ref<AssetMenuView>& menu, bool hasDescription);
    /// Where the entries for the single quizzes and puzzles go. Empty while the menu is closed.
    Ref<SceneObject> DropdownMultipleQuizContainer() const;
    Ref<SceneObject> DropdownMultiplePuzzleContainer() const;

    int AssetId = 0;
    /// The grade under which the grid lists the asset.
    int GradeId = 0;

private:
    void OnFieldsSet() override;
    void OnDisabled() override { CloseMenu(); }
    void OnItemClick() override;
    void OnMoreClick();
    void OnQuizClick();
    void OnPuzzleClick();
    void ShowStudentNotes() const;
    /// Starts the only activity of a kind; of several, it lets the user choose in the menu.
    template <class Start, class List>
    void ChooseActivity(int count, AssetMenuView::Entry entry);
    void CloseMenu();

    Offer _offer;
    Ref<SceneObject> _actions;
    Ref<Toggle> _favoriteToggle;
    Ref<Toggle> _downloadToggle;
    Ref<AssetMenuView> _menu;

    VRK_COMPONENT(AssetItemView, ProgressTileView)
};

} // namespace VRK::Views
