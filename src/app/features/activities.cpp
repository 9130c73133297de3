/*
 * Wires up activities, meaning quizzes, puzzles, their multiple forms and classifications, from
 * their tiles to the start of a module. Views come from pools or factories built on PC or mobile
 * templates, and mediators are bound beside them. View signals are only declared here, while
 * command signals are tied to command lists that build a screen, select an item or launch it. The
 * screen lists share one pattern: clear, select, create, remember the place, then refresh the grid
 * and font size.
 */
#include "activities/dropdowns/dropdown_commands.h"
#include "activities/lists/list_commands.h"
#include "activities/lists/list_selection_commands.h"
#include "activities/lists/tile_mediators.h"
#include "activities/section/section_commands.h"
#include "activities/section/section_mediators.h"
#include "activities/start/start_commands.h"
#include "app/features/features.h"
#include "content/launch/module_commands.h"
#include "core/signals/activity_signals.h"
#include "home/grid/grid_commands.h"
#include "home/thumbnails/thumbnail_commands.h"
#include "home/tiles/tile_commands.h"

namespace VRK::Core {

namespace {

// Ties each view class to its template. Either takes the PC template first and the mobile one
// second, so swapping the two would give each platform the other's layout. The first six pools
// hold the activity tiles and the next five the assets shown inside an activity.
void BindViews(GameInstaller& app) {
    const UIElementTemplates& from = app.Elements;
    app.BindPool<ActivityItemView>(app.Either(from.ActivityItem, from.ActivityItemMobile));
    app.BindPool<ActivityQuizView>(app.Either(from.ActivityQuizzes, from.ActivityQuizzesMobile));
    app.BindPool<ActivityPuzzleView>(app.Either(from.ActivityPuzzles, from.ActivityPuzzlesMobile));
    app.BindPool<ActivityMultipleQuizView>(
        app.Either(from.ActivityMultipleQuizzes, from.ActivityMultipleQuizzesMobile));
    app.BindPool<ActivityMultiplePuzzlesView>(
        app.Either(from.ActivityMultiplePuzzles, from.ActivityMultiplePuzzlesMobile));
    app.BindPool<ActivityClassificationView>(
        app.Either(from.ActivityClassification, from.ActivityClassificationMobile));
    app.BindPool<QuizAssetView>(app.Either(from.QuizAsset, from.QuizAssetMobile));
    app.BindPool<PuzzleAssetItemView>(app.Either(from.PuzzleAsset, from.PuzzleAssetMobile));
    app.BindPool<MultipleQuizAssetItemView>(app.Either(from.MultipleQuizAsset, from.MultipleQuizAssetMobile));
    app.BindPool<MultiplePuzzleAssetItemView>(app.Either(from.MultiplePuzzleAsset, from.MultiplePuzzleAssetMobile));
    app.BindPool<ClassificationAssetItemView>(app.Either(from.ClassificationAsset, from.ClassificationAssetMobile));

    // Dropdown items come from a factory rather than a pool, unlike the tiles above.
    app.BindFactory<DropdownActivityItemView>(app.Either(from.DropdownActivityItem, from.DropdownActivityItemMobile));
    // The header and container exist only as mobile templates, so they are bound outside Either
    // and only when not on PC.
    if (!app.IsPC) {
        app.BindFactory<DropdownActivityHeaderMobileView>(from.DropdownActivityHeaderMobile);
        app.BindFactory<DropdownActivityContainerMobileView>(from.DropdownActivityContainerMobile);
    }
}

} // namespace

// Views are bound first, then mediators, signals and commands. A new kind of activity needs an
// entry in each group: a pool for its tile and one for its asset, two mediators, its click
// signals, a create list and a start list.
void InstallActivities(GameInstaller& app) {
    BindViews(app);
    app.Bind<ActivitiesItemViewMediator, ActivityQuizViewMediator, ActivityPuzzleViewMediator,
             ActivityMultipleQuizViewMediator, ActivityMultiplePuzzlesViewMediator, ActivityClassificationViewMediator,
             QuizAssetViewMediator, PuzzleAssetViewMediator, MultipleQuizAssetViewMediator,
             MultiplePuzzleAssetViewMediator, ClassificationAssetViewMediator>();

    // These signals get no command in this function; the ones tied to commands below carry
    // CommandSignal in their names.
    app.Declare<PuzzleClickViewSignal, QuizClickViewSignal, ActivityItemClickViewSignal, ActivityQuizClickViewSignal,
                ActivityPuzzleClickViewSignal, ActivityMultipleQuizItemClickViewSignal,
                ActivityMultiplePuzzlesItemClickViewSignal, QuizAssetItemClickViewSignal,
                OnDropdownMultipleQuizClickViewSignal, OnDropdownMultiplePuzzleClickViewSignal,
                PuzzleAssetItemClickViewSignal, MultipleQuizAssetItemClickViewSignal,
                MultiplePuzzleAssetItemClickViewSignal, ActivityClassificationItemClickViewSignal,
                ClassificationAssetItemClickViewSignal>();

    // PC and mobile use different signals for opening the dropdowns, not just different commands.
    // Code that fires one must therefore pick the signal for its platform. Only the PC branch ties
    // a signal to destroying the dropdowns.
    if (app.IsPC) {
        app.On<CreateDropdownMultipleQuizCommandSignal, CreateDropdownMultipleQuizCommand>();
        app.On<CreateDropdownMultiplePuzzleCommandSignal, CreateDropdownMultiplePuzzleCommand>();
        app.On<DestroyDropdownActivitiesCommandSignal, DestroyDropdownActivitiesCommand>();
    } else {
        app.On<CreateDropdownMultipleQuizMobileCommandSignal, CreateDropdownMultipleQuizMobileCommand>();
        app.On<CreateDropdownMultiplePuzzleMobileCommandSignal, CreateDropdownMultiplePuzzleMobileCommand>();
    }

    // Adds to what is shown: there is no clear command in this list, and the activity is saved as
    // the last shown one.
    app.On<CreateActivityItemCommandSignal, CreateMainActivityAssetCommand, UpdateAssetsFontSizeCommand,
           SaveLastShownActivityCommand>();
    // Shows the category header and saves the last shown activity. The plain screen below does the
    // reverse on both counts: it hides the header and clears that saved activity.
    app.On<CreateActivitiesScreenWithHeadersCommandSignal, DeselectChosenActivityCommand,
           CreateScreenWithActivityAssetsCommand, ShowCategoryWithHeaderCommand, UpdateAssetsFontSizeCommand,
           SaveLastShownActivityCommand>();
    // Clearing is listed ahead of creating, since the other way round would wipe the new tiles.
    // The old choice is likewise dropped before the new item is selected.
    app.On<CreateActivitiesScreenCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           DeselectChosenActivityCommand, SelectActivityItemCommand, CreateScreenWithActivityAssetsCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, UpdateAssetsFontSizeCommand,
           ClearLastShownActivityCommand>();
    // Two selections are listed before creation: the activity item itself, then its quiz assets.
    // Thumbnails come after the assets they belong to.
    app.On<CreateQuizAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SelectActivityItemCommand, SelectActivityQuizAssetsCommand, CreateQuizAssetsCommand, CreateThumbnailsCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, UpdateAssetsFontSizeCommand,
           ClearLastShownActivityCommand>();
    // Mirrors the quiz list step for step, with the puzzle commands in the two places that differ,
    // so a change to one list usually belongs in both.
    app.On<CreatePuzzleAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SelectActivityItemCommand, SelectActivityPuzzleAssetsCommand, CreatePuzzleAssetsCommand,
           CreateThumbnailsCommand, SaveLastShownCategoryCommand, RefreshContentGridCommand,
           UpdateAssetsFontSizeCommand, ClearLastShownActivityCommand>();
    // Unlike the single quiz and puzzle lists, this one and the two after it have no
    // CreateThumbnailsCommand.
    app.On<CreateMultipleQuizAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SelectActivityItemCommand, SelectActivityMultipleQuizAssetsCommand, CreateMultipleQuizAssetsCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, UpdateAssetsFontSizeCommand,
           ClearLastShownActivityCommand>();
    app.On<CreateMultiplePuzzleAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SelectActivityItemCommand, SelectActivityMultiplePuzzleAssetsCommand, CreateMultiplePuzzleAssetsCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, UpdateAssetsFontSizeCommand,
           ClearLastShownActivityCommand>();
    // Same shape as the multiple lists, with classification commands for selecting and creating.
    app.On<CreateClassificationAssetsCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SelectActivityItemCommand, SelectActivityClassificationCommand, CreateMultipleClassificationAssetsCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand, UpdateAssetsFontSizeCommand,
           ClearLastShownActivityCommand>();
    // Selection is listed before the start, so the launch command follows the choice of asset. A
    // single puzzle or quiz uses StartModuleCommand.
    app.On<StartPuzzleCommandSignal, SelectPuzzleAssetCommand, StartModuleCommand>();
    app.On<StartQuizCommandSignal, SelectQuizAssetCommand, StartModuleCommand>();
    // Multiple quizzes, multiple puzzles and classifications share StartMultipleModuleCommand;
    // only the selecting command tells them apart.
    app.On<StartMultipleQuizCommandSignal, SelectMultipleQuizAssetCommand, StartMultipleModuleCommand>();
    app.On<StartMultiplePuzzleCommandSignal, SelectMultiplePuzzleAssetCommand, StartMultipleModuleCommand>();
    app.On<StartClassificationCommandSignal, SelectClassificationAssetCommand, StartMultipleModuleCommand>();
}

} // namespace VRK::Core
