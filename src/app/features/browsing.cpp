#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/browsing_signals.h"
#include "home/grid/grid_commands.h"
#include "home/menus/home_right_menu_view_mediator.h"
#include "home/menus/left_menu_mediators.h"

namespace VRK::Core {

void InstallBrowsing(GameInstaller& app) {
    app.Bind<AccessibilityMenuMediator, HomeRightMenuViewMediator, GradeMenuItemViewsMediator,
             SubjectMenuItemViewsMediator>();

    app.Declare<GradeMenuItemClickViewSignal, SubjectMenuItemClickViewSignal, TopicItemClickViewSignal,
                SubtopicItemClickViewSignal, SubjectHyperlinkClickViewSignal, TopicHyperlinkClickViewSignal,
                SubtopicHyperlinkClickViewSignal, ActivityHyperlinkClickViewSignal>();

    if (!app.IsPC) {
        app.On<CreateGradesContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
               ClearLastShownActivityCommand, RefreshContentGridCommand, SaveLastShownCategoryCommand>();
        app.On<CreateThumbnailsForGradesCommandSignal>();
        app.On<CreateSubjectsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
               ClearLastShownActivityCommand, RefreshContentGridCommand, SaveLastShownCategoryCommand>();
        app.On<CreateThumbnailsForSubjectsCommandSignal>();
    }

    app.On<GradeMenuItemClickCommandSignal, SelectGradeCommand>();
    app.On<SubjectMenuItemClickCommandSignal, SelectGradeCommand, SelectSubjectCommand>();
    app.On<TopicItemClickCommandSignal, SelectTopicCommand>();
    app.On<SubtopicItemClickCommandSignal, SelectSubtopicCommand>();
    app.On<CreateTopicsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand>();
    app.On<CreateSubtopicsContentCommandSignal, ClearAllContentCommand, HideCategoryWithHeaderCommand,
           SaveLastShownCategoryCommand, RefreshContentGridCommand>();
    app.On<CreateAssetsCommandSignal, ClearAllContentCommand, SaveLastShownCategoryCommand,
           RefreshContentGridCommand>();
}

} // namespace VRK::Core
