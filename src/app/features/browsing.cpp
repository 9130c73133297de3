/*
 * Wires the path through grades, subjects, topics and subtopics down to assets. Click signals lead
 * to commands that select a category, and content signals lead to lists that rebuild the screen
 * for it. Grade and subject screens are set up on mobile only, while topics, subtopics and assets
 * are set up on both platforms.
 */
#include "activities/lists/list_selection_commands.h"
#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/browsing_signals.h"
#include "home/assets/create_assets_command.h"
#include "home/categories/category_commands.h"
#include "home/categories/category_mediators.h"
#include "home/grid/grid_commands.h"
#include "home/menus/home_right_menu_view_mediator.h"
#include "home/menus/left_menu_mediators.h"
#include "home/thumbnails/thumbnail_commands.h"
#include "home/tiles/tile_commands.h"

namespace VRK::Core {

void InstallBrowsing(GameInstaller& app) {
    app.Bind<AccessibilityMenuMediator, HomeRightMenuViewMediator, GradeMenuItemViewsMediator,
             SubjectMenuItemViewsMediator, TopicItemViewMediator, SubtopicItemViewMediator>();
    // The topic and subtopic pools serve both platforms, so each needs a PC and a mobile template.
    app.BindPool<TopicItemView>(app.Either(app.Elements.TopicItem, app.Elements.TopicItemMobile));
    app.BindPool<SubtopicItemView>(app.Either(app.Elements.SubtopicItem, app.Elements.SubtopicItemMobile));

    app.Declare<GradeMenuItemClickViewSignal, SubjectMenuItemClickViewSignal, TopicItemClickViewSignal,
                SubtopicItemClickViewSignal, SubjectHyperlinkClickViewSignal, TopicHyperlinkClickViewSignal,
                SubtopicHyperlinkClickViewSignal, ActivityHyperlinkClickViewSignal>();

    // Only mobile shows grades and subjects as content tiles here, so their pools and create
    // signals are left out on PC.
    if (!app.IsPC) {
        app.BindPool<GradeItemView>(app.Elements.GradeMenuItemMobile);
        app.BindPool<SubjectItemView>(app.Elements.SubjectItemMobile);

        // The grade list holds no thumbnail command; thumbnails have their own signal just below.
        // Subjects are split in the same way.
        app.On<CreateGradesContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
               ClearLastShownActivityCommand, CreateGradesCommand, RefreshContentGridCommand,
               UpdateAssetsFontSizeCommand, SaveLastShownCategoryCommand>();
        app.On<CreateThumbnailsForGradesCommandSignal, CreateThumbnailsCommand>();
        app.On<CreateSubjectsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
               ClearLastShownActivityCommand, CreateSubjectsCommand, RefreshContentGridCommand,
               UpdateAssetsFontSizeCommand, SaveLastShownCategoryCommand>();
        app.On<CreateThumbnailsForSubjectsCommandSignal, CreateThumbnailsCommand>();
    }

    app.On<GradeMenuItemClickCommandSignal, SelectGradeCommand>();
    // A subject click also selects a grade, and the grade is listed first because the subject sits
    // beneath it.
    app.On<SubjectMenuItemClickCommandSignal, SelectGradeCommand, SelectSubjectCommand>();
    app.On<TopicItemClickCommandSignal, SelectTopicCommand>();
    app.On<SubtopicItemClickCommandSignal, SelectSubtopicCommand>();
    // A topic screen can hold both subtopics' parents and assets, so both create commands are
    // listed before the thumbnails. Font size and the grid refresh come last, once the tiles
    // exist.
    app.On<CreateTopicsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           DeselectChosenActivityCommand, CreateTopicsCommand, CreateAssetsCommand, CreateThumbnailsCommand,
           SaveLastShownCategoryCommand, UpdateAssetsFontSizeCommand, RefreshContentGridCommand>();
    app.On<CreateSubtopicsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           DeselectChosenActivityCommand, CreateSubtopicsCommand, CreateAssetsCommand, CreateThumbnailsCommand,
           SaveLastShownCategoryCommand, UpdateAssetsFontSizeCommand, RefreshContentGridCommand>();
    // Shorter than the two lists above: it neither hides the category header nor deselects the
    // chosen activity, so a caller that needs those must not rely on this signal.
    app.On<CreateAssetsCommandSignal, ClearAllContentCommand, CreateAssetsCommand, CreateThumbnailsCommand,
           SaveLastShownCategoryCommand, UpdateAssetsFontSizeCommand, RefreshContentGridCommand>();
}

} // namespace VRK::Core
