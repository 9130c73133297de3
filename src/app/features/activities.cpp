#include "app/features/features.h"
#include "content/launch/module_commands.h"
#include "core/signals/activity_signals.h"
#include "home/grid/grid_commands.h"

namespace VRK::Core {

void InstallActivities(GameInstaller& app) {
    app.Declare<PuzzleClickViewSignal, QuizClickViewSignal, ActivityItemClickViewSignal, ActivityQuizClickViewSignal,
                ActivityPuzzleClickViewSignal, ActivityMultipleQuizItemClickViewSignal,
                ActivityMultiplePuzzlesItemClickViewSignal, QuizAssetItemClickViewSignal,
                OnDropdownMultipleQuizClickViewSignal, OnDropdownMultiplePuzzleClickViewSignal,
                PuzzleAssetItemClickViewSignal, MultipleQuizAssetItemClickViewSignal,
                MultiplePuzzleAssetItemClickViewSignal, ActivityClassificationItemClickViewSignal,
                ClassificationAssetItemClickViewSignal>();

    if (app.IsPC) {
        app.On<CreateDropdownMultipleQuizCommandSignal>();
        app.On<CreateDropdownMultiplePuzzleCommandSignal>();
        app.On<DestroyDropdownActivitiesCommandSignal>();
    } else {
        app.On<CreateDropdownMultipleQuizMobileCommandSignal>();
        app.On<CreateDropdownMultiplePuzzleMobileCommandSignal>();
    }

    app.On<CreateActivityItemCommandSignal, SaveLastShownActivityCommand>();
    app.On<CreateActivitiesScreenWithHeadersCommandSignal, ShowCategoryWithHeaderCommand,
           SaveLastShownActivityCommand>();
    app.On<CreateActivitiesScreenCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<CreateQuizAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<CreatePuzzleAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<CreateMultipleQuizAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<CreateMultiplePuzzleAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<CreateClassificationAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, ClearLastShownActivityCommand>();
    app.On<StartPuzzleCommandSignal, StartModuleCommand>();
    app.On<StartQuizCommandSignal, StartModuleCommand>();
    app.On<StartMultipleQuizCommandSignal, StartMultipleModuleCommand>();
    app.On<StartMultiplePuzzleCommandSignal, StartMultipleModuleCommand>();
    app.On<StartClassificationCommandSignal, StartMultipleModuleCommand>();
}

} // namespace VRK::Core
