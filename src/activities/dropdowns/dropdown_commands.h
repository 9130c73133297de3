/*
 * Fills and empties the lists of an asset's quizzes and puzzles, both on a tile and in the phone's
 * panel. The commands share Fill, which makes one entry per activity; the Kind argument picks the
 * activities, and a callback from the command makes the signal that the entry fires when clicked.
 * Fill only adds, so a tile's list has to be emptied by DestroyDropdownActivitiesCommand before it
 * is filled again, or two quizzes would show as four entries.
 */
#pragma once

#include "activities/activity_kinds.h"
#include "activities/activity_title.h"
#include "activities/dropdowns/dropdown_views.h"
#include "home/assets/asset_item_view.h"
#include "home/tiles/tile_context.h"
#include "platform/di/command.h"
#include "ui/panels/content_panel.h"

namespace VRK::Commands {

/// The base of the commands that list an asset's activities of one kind.
template <class Kind, class Signal>
class CreateDropdownCommandBase : public ICommandWithParameters<Signal> {
public:
    // Both arguments are kept as references, so they must outlive the command.
    CreateDropdownCommandBase(Views::TileContext& tiles, Views::DropdownActivityItemView::Factory& entries)
        : _tiles(tiles), _entries(entries) {}

protected:
    /// `clickOn` makes an entry's signal from the id of its activity.
    void Fill(const Ref<SceneObject>& list, int assetId, auto clickOn) const {
        // For an id that the content does not know, the list simply stays empty.
        const auto asset = _tiles.content.GetAssetById(assetId);
        if (!asset) return;
        // Items is a pointer to a member, so this loop runs over the asset's Quiz or Puzzle,
        // depending on the kind.
        for (const auto& item : (*asset).*Kind::Items) {
            const auto entry = _entries.Create(Views::TitleOf(*item, _tiles.localization), clickOn(item->itemId));
            entry->Object().SetParent(list, Keep::LocalPose);
        }
    }

    const Views::TileContext& _tiles;

private:
    const Views::DropdownActivityItemView::Factory& _entries;
};

// `ListOnTile` is a pointer to the tile's method that returns the list to fill, which lets one
// template serve both lists.
template <class Kind, class Signal, auto ListOnTile>
class CreateDropdownCommand final : public CreateDropdownCommandBase<Kind, Signal> {
public:
    using CreateDropdownCommandBase<Kind, Signal>::CreateDropdownCommandBase;

    void Execute(const Signal& signal) override {
        const Views::AssetItemView& tile = *signal.AssetItem;
        // The base depends on the template arguments, so its members are found only through
        // `this->`. The callback may capture by reference because Fill calls it before returning
        // and does not keep it.
        this->Fill((tile.*ListOnTile)(), tile.AssetId, [&](int itemId) {
            return typename Kind::MenuClick{.AssetId = tile.AssetId, .GradeId = -1, .SelectedItemId = itemId};
        });
    }
};

using CreateDropdownMultipleQuizCommand =
    CreateDropdownCommand<Models::QuizKind, CreateDropdownMultipleQuizCommandSignal,
                          &Views::AssetItemView::DropdownMultipleQuizContainer>;
using CreateDropdownMultiplePuzzleCommand =
    CreateDropdownCommand<Models::PuzzleKind, CreateDropdownMultiplePuzzleCommandSignal,
                          &Views::AssetItemView::DropdownMultiplePuzzleContainer>;

class DestroyDropdownActivitiesCommand final : public ICommandWithParameters<DestroyDropdownActivitiesCommandSignal> {
public:
    void Execute(const DestroyDropdownActivitiesCommandSignal& signal) override {
        const Views::AssetItemView& tile = *signal.AssetItem;
        // Either list may be null and is then skipped. The children must go at once: the loop ends
        // when none are left, so a delayed destruction would keep it running.
        for (const auto& list : {tile.DropdownMultipleQuizContainer(), tile.DropdownMultiplePuzzleContainer()}) {
            while (list && !list->Children().empty()) list->Children().back()->DestroyImmediately();
        }
    }
};

/// Adds a header and a list to the phone's panel.
template <class Kind, class Signal>
class CreateDropdownMobileCommand final : public CreateDropdownCommandBase<Kind, Signal> {
public:
    CreateDropdownMobileCommand(Views::TileContext& tiles, Views::DropdownActivityItemView::Factory& entries,
                                Views::DropdownActivityHeaderMobileView::Factory& headers,
                                Views::DropdownActivityContainerMobileView::Factory& lists)
        : CreateDropdownCommandBase<Kind, Signal>(tiles, entries), _headers(headers), _lists(lists) {}

    void Execute(const Signal& signal) override {
        const Ref<SceneObject> panel = signal.ContentPanel->container;
        const std::string title = this->_tiles.localization.GetCurrentSystemTranslations(Kind::MenuKey);
        // The header is attached before the list, so that it comes first of the two in the panel.
        _headers.Create(title)->Object().SetParent(panel, Keep::LocalPose);

        SceneObject& list = _lists.Create()->Object();
        list.SetParent(panel, Keep::LocalPose);
        // Unlike on a tile, an entry here fires the same signal as a click on the activity's own
        // tile. QuizKind drops the -1 passed as the grade, while PuzzleKind puts it into the
        // signal.
        this->Fill(list, signal.AssetId, [&](int itemId) { return Kind::ClickOn(signal.AssetId, -1, itemId); });
    }

private:
    const Views::DropdownActivityHeaderMobileView::Factory& _headers;
    const Views::DropdownActivityContainerMobileView::Factory& _lists;
};

using CreateDropdownMultipleQuizMobileCommand =
    CreateDropdownMobileCommand<Models::QuizKind, CreateDropdownMultipleQuizMobileCommandSignal>;
using CreateDropdownMultiplePuzzleMobileCommand =
    CreateDropdownMobileCommand<Models::PuzzleKind, CreateDropdownMultiplePuzzleMobileCommandSignal>;

} // namespace VRK::Commands
