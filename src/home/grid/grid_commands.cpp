/*
 * Carries out the steps around a change of the grid: its panels are stored in the home model, its
 * tiles cleared, its scroll position reset, or the signals that built it fired again. The panels
 * must be saved before a refresh, which reaches the scroll view through `MainContent`.
 */
#include "home/grid/grid_commands.h"

#include "content/user_content/user_content_app_model.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/user_content_signals.h"
#include "platform/ui/controls/scroll_view.h"

namespace VRK::Commands {

void SaveContentPanelsCommand::Execute(const SaveContentPanelsCommandSignal& signal) {
    _home.LeftMenuContent = signal.LeftMenuContent;
    _home.TopicsSubtopicsContent = signal.TopicsSubtopicsContent;
    _home.AssetsContent = signal.AssetsContent;
    _home.MainContent = signal.AssetsContent->Parent();
}

void ClearAllContentCommand::Execute() {
    // Drops the tiles still queued by `SpawnLater` too, so none of them turns up in the next grid.
    _home.Tiles.Clear();
    _home.ShowsEmptyGrid.Set(Models::EmptyGrid::None);
}

void RefreshContentGridCommand::Execute() {
    _home.MainContent->FindInParents<ScrollView>()->StopMovement();
    const auto content = _home.MainContent->Get<RectTransform>();
    content->SetAnchoredPosition({});
    content->MarkLayoutDirty();
}

void ShowLastShownCategoryCommand::Execute() {
    // For user content the fetch is fired instead of the stored signal.
    if (!_home.LastShownCategory.Is<ShowMyContentViewedCommandSignal>()) {
        if (_home.LastShownCategory) _signals.Fire(_home.LastShownCategory);
    } else if (_userContent.IsTeacherContent) {
        _signals.Fire(GetTeacherContentCommandSignal{});
    } else {
        _signals.Fire(GetUserContentCommandSignal{});
    }

    // Second, because activity tiles are added to the grid that the category builds.
    if (_home.LastShownActivity) _signals.Fire(_home.LastShownActivity);
}

} // namespace VRK::Commands
