/*
 * Builds the grid of activity tiles for one kind, in one of two ways chosen at compile time. A
 * kind tied to one model walks the category's assets and makes a tile for each activity inside
 * them; the other kinds walk the activities themselves. Both ways end in `AddTile`, which spawns
 * into the same parent and fills in what the tiles have in common. Progress is looked up by asset
 * in the first way and by activity in the second.
 */
#pragma once

#include "activities/activity_title.h"
#include "activities/lists/activity_tiles.h"
#include "home/tiles/tile_context.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Fills the grid with the selected category's activities of one kind.
template <class View>
class CreateActivityListCommand final : public ICommand {
public:
    CreateActivityListCommand(Views::TileContext& tiles, ViewPool<View>& pool, Models::DownloadModel& downloads,
                              Models::UserLoginModel& user)
        : _tiles(tiles), _pool(pool), _downloads(downloads), _user(user) {}

    void Execute() override {
        if constexpr (Models::OfOneModel<Kind>) {
            const Models::LocalizationModel& languages = _tiles.localization;
            // `InCategory` points to a member function of the content model, so each kind brings
            // its own query. This form also needs the current and the fallback language.
            const Models::AssetList assets = (_tiles.content.*Kind::InCategory)(languages.CurrentLanguageCultureCode(),
                                                                                languages.FallbackCultureCode);
            for (const auto& asset : assets) AddTilesOf(*asset);
        } else {
            for (const auto& activity : (_tiles.content.*Kind::InCategory)()) {
                const int id = activity->ActivityItem->itemId;
                AddTile(activity->ActivityItem, id)->ShowProgress(_downloads.ProgressOfActivity(id));
            }
        }
    }

private:
    using Kind = typename View::Kind;

    void AddTilesOf(const Models::ClientAssetModel& asset) const {
        const Server::Asset& record = *asset.Asset;
        // An asset with three quizzes gives three tiles that share the asset's Id, and one without
        // quizzes gives none.
        for (const auto& item : asset.*Kind::Items) {
            const Ref<View> tile = AddTile(item, record.Id);
            tile->GradeId = record.GradeId;
            tile->SetThumbnailUrl(record.ThumbnailUrl);
            tile->SetFeedbackAvailability(_user.IsTeacher());
        }
        // A download moves and hides the bar of its asset's first tile only.
        _downloads.ShowOnTile(Kind::Tile, record.Id, _downloads.ProgressOfAsset(record.Id));
    }

    Ref<View> AddTile(const std::shared_ptr<Server::ActivityItem>& item, int id) const {
        const Ref<View> tile = _tiles.home.Tiles.Spawn(_pool, _tiles.home.AssetsContent);
        tile->Id = id;
        // The tile shares ownership, so the item lives at least as long as the tile holds it.
        tile->Item = item;
        tile->SetTitle(Views::TitleOf(*item, _tiles.localization));
        return tile;
    }

    const Views::TileContext& _tiles;
    ViewPool<View>& _pool;
    const Models::DownloadModel& _downloads;
    const Models::UserLoginModel& _user;
};

using CreateQuizAssetsCommand = CreateActivityListCommand<Views::QuizAssetView>;
using CreatePuzzleAssetsCommand = CreateActivityListCommand<Views::PuzzleAssetItemView>;
using CreateMultipleQuizAssetsCommand = CreateActivityListCommand<Views::MultipleQuizAssetItemView>;
using CreateMultiplePuzzleAssetsCommand = CreateActivityListCommand<Views::MultiplePuzzleAssetItemView>;
using CreateMultipleClassificationAssetsCommand = CreateActivityListCommand<Views::ClassificationAssetItemView>;

} // namespace VRK::Commands
