/*
 * Declares the messages about quizzes, puzzles and classifications that travel over the signal
 * bus. Those ending in ViewSignal report a click, and those ending in CommandSignal ask for
 * something to be started, created or destroyed. The type tells a subscriber what is meant, and
 * the fields, where there are any, say which item it concerns.
 */
#pragma once

#include "platform/base/ref.h"
#include "platform/di/signal.h"

namespace VRK {

namespace Views {
// Declarations are enough to name these in a Ref; code that uses the view itself must include its
// definition.
class AssetItemView;
class ContentPanel;
} // namespace Views

} // namespace VRK

/// Quizzes, puzzles and classifications. `Id` is an asset for one of a single model, and else an activity.
namespace VRK::inline Signals {

struct QuizClickViewSignal : ISignal {
    int AssetId = 0;
    int GradeId = 0;
    int SelectedItemId = 0;
};

// Has the same fields as the quiz signal, but subscription goes by type, so neither can stand in
// for the other.
struct PuzzleClickViewSignal : ISignal {
    int AssetId = 0;
    int GradeId = 0;
    int SelectedItemId = 0;
};

// Carries no grade, unlike its puzzle counterpart below.
struct QuizAssetItemClickViewSignal : ISignal {
    int Id = 0;
    int SelectedItemId = 0;
};

struct PuzzleAssetItemClickViewSignal : ISignal {
    int AssetId = 0;
    int GradeId = 0;
    int SelectedItemId = 0;
};

struct MultipleQuizAssetItemClickViewSignal : ISignal {
    int Id = 0;
};

struct MultiplePuzzleAssetItemClickViewSignal : ISignal {
    int Id = 0;
};

struct ClassificationAssetItemClickViewSignal : ISignal {
    int Id = 0;
};

// The selected item is `SelectedItemId` in the click signals, `SelectedQuizItemId` here and
// `SelectedPuzzleItemId` in the puzzle command.
struct StartQuizCommandSignal : ISignal {
    int Id = 0;
    int SelectedQuizItemId = 0;
};

struct StartPuzzleCommandSignal : ISignal {
    int Id = 0;
    int SelectedPuzzleItemId = 0;
};

struct StartMultipleQuizCommandSignal : ISignal {
    int Id = 0;
};

struct StartMultiplePuzzleCommandSignal : ISignal {
    int Id = 0;
};

struct StartClassificationCommandSignal : ISignal {
    int Id = 0;
};

struct OnDropdownMultipleQuizClickViewSignal : ISignal {
    Ref<Views::AssetItemView> AssetItem;
};

struct OnDropdownMultiplePuzzleClickViewSignal : ISignal {
    Ref<Views::AssetItemView> AssetItem;
};

struct CreateDropdownMultipleQuizCommandSignal : ISignal {
    Ref<Views::AssetItemView> AssetItem;
};

struct CreateDropdownMultiplePuzzleCommandSignal : ISignal {
    Ref<Views::AssetItemView> AssetItem;
};

// The mobile form gives the asset's id and a panel, where the other form gives the asset's view.
struct CreateDropdownMultipleQuizMobileCommandSignal : ISignal {
    int AssetId = 0;
    Ref<Views::ContentPanel> ContentPanel;
};

struct CreateDropdownMultiplePuzzleMobileCommandSignal : ISignal {
    int AssetId = 0;
    Ref<Views::ContentPanel> ContentPanel;
};

// Serves quizzes and puzzles alike: it gives the view but not the kind of dropdown.
struct DestroyDropdownActivitiesCommandSignal : ISignal {
    Ref<Views::AssetItemView> AssetItem;
};

// From here on the signals carry no data, so a subscriber learns only that one was fired.
struct ActivityItemClickViewSignal : ISignal {};
struct ActivityQuizClickViewSignal : ISignal {};
struct ActivityPuzzleClickViewSignal : ISignal {};
struct ActivityMultipleQuizItemClickViewSignal : ISignal {};
struct ActivityMultiplePuzzlesItemClickViewSignal : ISignal {};
struct ActivityClassificationItemClickViewSignal : ISignal {};
struct CreateActivitiesScreenCommandSignal : ISignal {};
struct CreateActivitiesScreenWithHeadersCommandSignal : ISignal {};
struct CreateActivityItemCommandSignal : ISignal {};
struct CreateQuizAssetsCommandSignal : ISignal {};
struct CreatePuzzleAssetsCommandSignal : ISignal {};
struct CreateMultipleQuizAssetsCommandSignal : ISignal {};
struct CreateMultiplePuzzleAssetsCommandSignal : ISignal {};
struct CreateClassificationAssetsCommandSignal : ISignal {};

} // namespace VRK::inline Signals
