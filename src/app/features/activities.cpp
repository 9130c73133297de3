#include "app/features/features.h"
#include "content/launch/module_commands.h"
#include "core/signals/activity_signals.h"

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

    app.On<CreateActivityItemCommandSignal>();
    app.On<CreateActivitiesScreenWithHeadersCommandSignal>();
    app.On<CreateActivitiesScreenCommandSignal>();
    app.On<CreateQuizAssetsCommandSignal>();
    app.On<CreatePuzzleAssetsCommandSignal>();
    app.On<CreateMultipleQuizAssetsCommandSignal>();
    app.On<CreateMultiplePuzzleAssetsCommandSignal>();
    app.On<CreateClassificationAssetsCommandSignal>();
    app.On<StartPuzzleCommandSignal, StartModuleCommand>();
    app.On<StartQuizCommandSignal, StartModuleCommand>();
    app.On<StartMultipleQuizCommandSignal, StartMultipleModuleCommand>();
    app.On<StartMultiplePuzzleCommandSignal, StartMultipleModuleCommand>();
    app.On<StartClassificationCommandSignal, StartMultipleModuleCommand>();
}

} // namespace VRK::Core
